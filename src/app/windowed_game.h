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

/// Returns why the game cannot start, if it cannot.
std::optional<Failure> PlayInWindow(const GameSetup& setup, const WindowPlay& play = {});

}  // namespace Solitaire::App
