#pragma once

#include "engine/node.h"
#include "scenes/game_config.h"

namespace Solitaire::Scenes {

/// The service client with its routes and its no-internet banner, and the player state. For the objects that the
/// boot scene keeps alive.
Node ServiceObjects(const GameConfig& config);

}  // namespace Solitaire::Scenes
