#pragma once

#include "scenes/game_config.h"
#include "scenes/table/board.h"

namespace Solitaire::Scenes {

/// Klondike against the clock, dealt and scored by the service.
Node MatchTable(const GameConfig& config);
/// A game dealt at random, with undo, rule choices and a saved game.
Node OfflineTable(Variant variant, const GameConfig& config);

}  // namespace Solitaire::Scenes
