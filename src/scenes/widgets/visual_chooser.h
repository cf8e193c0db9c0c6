#pragma once

#include "cardgame/game_visual.h"
#include "engine/node.h"
#include "scenes/card_visuals.h"

namespace Solitaire::Scenes {

/// A row of preview tiles, the controls "<group>-0", "<group>-1" and so on. Fills in the scene data of `visual`, whose
/// owner subscribes to the tiles' buttons.
Node VisualChooser(const VisualGroup& group, Kestrune::Controller::GameVisual& visual);

}  // namespace Solitaire::Scenes
