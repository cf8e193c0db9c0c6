/*
 * Starts a game and gives it time to settle before loading the wanted scene, then ends it and
 * deletes its folder.
 */
#include "running_game.h"

#include <unistd.h>

#include "app/config.h"
#include "engine/engine.h"
#include "engine/host/settings_store.h"

namespace Solitaire::Benchmarks {

// The process number keeps parallel runs apart, but two games in one process would share the
// folder.
RunningGame::RunningGame(int scene)
    : _dataFolder(std::filesystem::temp_directory_path() / ("solitaire-bench-" + std::to_string(getpid()))),
      _driver(std::move(*Drive::Driver::Start({*App::LoadConfig(), _dataFolder, /*seed=*/1}))) {
    constexpr double kTimeToReachTheLobby = 5;
    Host().settings.SetInt("FirstPlay", 1);
    _driver->Wait(kTimeToReachTheLobby);
    Engine::Current().Scenes().Load(scene);
    _driver->Wait(1);
}

RunningGame::~RunningGame() {
    // Left to member destruction, the driver would outlive its folder.
    _driver.reset();
    std::filesystem::remove_all(_dataFolder);
}

}  // namespace Solitaire::Benchmarks
