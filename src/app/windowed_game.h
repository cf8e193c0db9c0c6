#pragma once

#include <functional>
#include <optional>

#include "app/game.h"
#include "platform/window/frame_loop.h"

namespace Solitaire::App {

/// The game in its window, while it is played.
struct WindowedGame {
    Game& game;
    Platform::FrameLoop& loop;
    Platform::CanvasRenderer& renderer;
    Platform::Window& window;
};

/// Plays the game in its window, from its first frame on; by default until the player leaves.
using WindowPlay = std::function<void(WindowedGame&)>;

/// Why the game cannot start, and whether the player can set that right, as by ending the game that holds the folder.
struct StartFailure {
    std::string message;
    bool playerCanAct = false;
};

/// Returns why the game cannot start, if it cannot.
std::optional<StartFailure> PlayInWindow(const GameSetup& setup, const WindowPlay& play = {});

}  // namespace Solitaire::App
