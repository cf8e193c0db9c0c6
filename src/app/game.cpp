/*
 * Puts one run together: DataFolder holds the folder and opens the log, key and settings in it,
 * and Game joins these with the frontend's services in an engine and loads the first scene. Close
 * belongs at the end of the run, while those services still live.
 */
#include "app/game.h"

#include <random>

#include "scenes/all_scenes.h"

namespace Solitaire::App {
namespace {

constexpr std::chrono::seconds kLastPostsLimit(2);

std::optional<LocationFix> PositionOf(const Scenes::GameConfig& config) {
    if (!config.location) return std::nullopt;
    return LocationFix{config.location->lat, config.location->lon};
}

std::uint64_t FreshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace

Result<std::unique_ptr<DataFolder>> DataFolder::Open(const std::filesystem::path& folder) {
    auto held = Platform::PrivateFolder::Hold(folder);
    if (!held) return Failure{held.Error()};
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<DataFolder>(new DataFolder(std::move(*held), folder));
}

// Members are built in the order of their declaration and destroyed in reverse, so the folder is
// held before its files are opened and until they are closed.
DataFolder::DataFolder(Platform::PrivateFolder folder, const std::filesystem::path& path)
    : held(std::move(folder)), log(path / kLog), crypto(path / kKey), settings(path / kSettings) {}

Game::Game(const GameSetup& setup, DataFolder& data, const Frontend& frontend)
    : _config(setup.config),
      _location(PositionOf(_config)),
      _random(setup.seed ? *setup.seed : FreshSeed()),
      _engine({frontend.assets, frontend.audio, frontend.clock, data.crypto, frontend.device, _http, _location, _random,
               frontend.renderer, data.settings}) {
    _engine.Scenes().Define(Scenes::AllScenes(_config, setup.devHub));
    _engine.Scenes().Load(0);
}

void Game::Close() {
    // The pause comes before the wait, so that posts it may set off are waited for too.
    _engine.SetFocused(false);
    _engine.SetPaused(true);
    _http.FinishPosts(kLastPostsLimit);
}

}  // namespace Solitaire::App
