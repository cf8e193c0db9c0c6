#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "scenes/game_config.h"

namespace Solitaire::App {

/// What the command line and the configuration decide about one run.
struct GameSetup {
    Scenes::GameConfig config;
    std::filesystem::path dataFolder;
    /// Without one, every run is different.
    std::optional<std::uint64_t> seed;
    bool devHub = false;
};

}  // namespace Solitaire::App
