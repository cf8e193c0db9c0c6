#pragma once

#include <optional>

#include "app/game_setup.h"
#include "engine/result.h"

namespace Solitaire::App {

/// Plays the game in its window until the player leaves; or returns why it cannot start.
std::optional<Failure> PlayInWindow(const GameSetup& setup);

}  // namespace Solitaire::App
