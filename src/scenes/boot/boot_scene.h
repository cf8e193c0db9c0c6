#pragma once

#include "engine/node.h"
#include "scenes/game_config.h"

namespace Solitaire::Scenes {

/// The first time, makes the objects that outlive scenes and goes on to the lobby, or with `devHub` to the developer
/// hub. Reached again, by the back key, it is a title page with a way back in.
Node BootScene(const GameConfig& config, bool devHub);

}  // namespace Solitaire::Scenes
