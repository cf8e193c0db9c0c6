#pragma once

#include "engine/node.h"
#include "scenes/game_config.h"

namespace Solitaire::Scenes {

/// The service client with its routes and its no-internet banner, and the player state. They keep themselves alive, so
/// the boot scene builds them only once.
Node ServiceObjects(const GameConfig& config);

}  // namespace Solitaire::Scenes
