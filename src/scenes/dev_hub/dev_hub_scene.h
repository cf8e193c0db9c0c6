#pragma once

#include "engine/node.h"

namespace Solitaire::Scenes {

/// A menu that opens each card table on top of itself, and the geocoder's debug screen.
Node DevHubScene();

}  // namespace Solitaire::Scenes
