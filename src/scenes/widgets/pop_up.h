#pragma once

#include "engine/node.h"

namespace Solitaire::Scenes {

/// Makes a window for the window manager of `root`, which carries its `PopUpsController`: `panel`, placed by its own
/// anchors, fades in and out on `background`.
Node PopUpWindow(const Node& root, const Node& background, const Node& panel);

}  // namespace Solitaire::Scenes
