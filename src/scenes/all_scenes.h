#pragma once

#include <vector>

#include "engine/scene_manager.h"
#include "scenes/game_config.h"

namespace Solitaire::Scenes {

/// The game's scenes by index. With `devHub` the boot scene goes on to the developer hub instead of the lobby.
std::vector<SceneDefinition> AllScenes(const GameConfig& config, bool devHub);

}  // namespace Solitaire::Scenes
