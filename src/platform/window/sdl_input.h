#pragma once

#include <SDL_events.h>

namespace Solitaire {
class Input;
}

namespace Solitaire::Platform {

class Window;

/// Passes a mouse, touch or keyboard event on to the game, and ignores any other.
void ForwardInput(const SDL_Event& event, const Window& window, Input& input);

}  // namespace Solitaire::Platform
