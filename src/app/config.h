#pragma once

#include <filesystem>
#include <string_view>

#include "engine/result.h"
#include "scenes/game_config.h"

namespace Solitaire::App {

/// The text of config/defaults.json, with that of the file named by SOLITAIRE_CONFIG to be laid over it.
extern const std::string_view kDefaultConfig, kBuiltInConfig;

/// Lays JSON over a configuration, key by key. A failure names the key at fault and never quotes its value.
Result<Scenes::GameConfig> Override(Scenes::GameConfig config, std::string_view json);

/// The configuration of this build, overridden by a file unless the path is empty.
Result<Scenes::GameConfig> LoadConfig(const std::filesystem::path& file = {});

}  // namespace Solitaire::App
