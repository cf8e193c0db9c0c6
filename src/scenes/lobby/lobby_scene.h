#pragma once

#include "engine/node.h"
#include "scenes/game_config.h"

namespace Solitaire::Scenes {

/// Scene 1. The objects that the boot scene keeps alive must exist.
Node LobbyScene(const GameConfig& config);

}  // namespace Solitaire::Scenes
