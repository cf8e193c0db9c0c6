#pragma once

#include "app/game_setup.h"
#include "engine/engine.h"
#include "engine/host/random.h"
#include "platform/curl_http.h"
#include "platform/fixed_location.h"
#include "platform/log_file.h"
#include "platform/sodium_crypto.h"
#include "platform/sqlite_settings.h"

namespace Solitaire::App {

/// What the game keeps in its data folder, which is made if need be.
class DataFolder {
public:
    static constexpr char kLog[] = "solitaire.log", kSettings[] = "settings.db", kKey[] = "device.key";

    explicit DataFolder(const std::filesystem::path& folder);

    /// First, so that the others can report their troubles.
    Platform::LogFile log;
    Platform::SodiumCrypto crypto;
    Platform::SqliteSettings settings;
};

/// The services in which the window and the driver differ.
struct Frontend {
    Assets& assets;
    AudioDevice& audio;
    Clock& clock;
    Device& device;
    Renderer& renderer;
};

/// The engine with all its scenes and services, about to load the boot scene. The data folder and the frontend's
/// services must outlive it.
class Game {
public:
    Game(const GameSetup& setup, DataFolder& data, const Frontend& frontend);

    Engine& GetEngine() { return _engine; }
    Platform::CurlHttp& Http() { return _http; }

    /// Takes the focus and pauses, so that the table is saved, and gives posts in flight a short while to arrive.
    void Close();

private:
    Scenes::GameConfig _config;
    Platform::CurlHttp _http;
    Platform::FixedLocation _location;
    Random _random;
    Engine _engine;
};

}  // namespace Solitaire::App
