#pragma once

#include "app/game_setup.h"
#include "engine/engine.h"
#include "engine/host/random.h"
#include "platform/curl_http.h"
#include "platform/files.h"
#include "platform/fixed_location.h"
#include "platform/log_file.h"
#include "platform/sodium_crypto.h"
#include "platform/sqlite_settings.h"

namespace Solitaire::App {

/// What the game keeps in its data folder, which is made if need be, and which one game uses at a time.
class DataFolder {
public:
    static constexpr char kLog[] = "solitaire.log", kSettings[] = "settings.db", kKey[] = "device.key";

    /// Fails where another game holds the folder, or it is a symbolic link.
    static Result<std::unique_ptr<DataFolder>> Open(const std::filesystem::path& folder);

    Platform::PrivateFolder held;
    /// Next, so that the others can report their troubles.
    Platform::LogFile log;
    Platform::SodiumCrypto crypto;
    Platform::SqliteSettings settings;

private:
    DataFolder(Platform::PrivateFolder folder, const std::filesystem::path& path);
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
