/*
 * Translates SDL events into calls on the game's Input. Positions go through Window::ToWorld
 * first, so the game sees world coordinates and not those of the window. Keys are looked up in a
 * table, which also decides whether a held key repeats and which modifier it needs. Keys missing
 * from the table are dropped, while typed text arrives by an event of its own.
 */
#include "platform/window/sdl_input.h"

#include "engine/input.h"
#include "platform/window/window.h"

namespace Solitaire::Platform {
namespace {

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    // Whether the repeats that SDL sends while a key is held are passed on; otherwise one press
    // gives one KeyDown.
    bool repeats = false;
    /// One of these must be held.
    int modifiers = KMOD_NONE;
};

constexpr KeyBinding kKeys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_a, Key::A},
    {SDLK_TAB, Key::Tab},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},
    {SDLK_LEFT, Key::Left, true},
    {SDLK_RIGHT, Key::Right, true},
    {SDLK_v, Key::Paste, false, KMOD_CTRL},
    {SDLK_INSERT, Key::Paste, false, KMOD_SHIFT},
};

void ForwardKey(const SDL_KeyboardEvent& event, Input& input) {
    for (const KeyBinding& binding : kKeys) {
        if (binding.code != event.keysym.sym || (event.repeat && !binding.repeats)) continue;
        // KMOD_CTRL and KMOD_SHIFT hold the bits of both the left and the right key, so either one
        // will do. A binding without modifiers fires whatever else is held.
        if (binding.modifiers == KMOD_NONE || (event.keysym.mod & binding.modifiers)) input.KeyDown(binding.key);
    }
}

}  // namespace

// SDL reports the first finger as a mouse as well, so fingers need only be counted.
void ForwardInput(const SDL_Event& event, const Window& window, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.PointerDown(window.ToWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(window.ToWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            input.PointerMove(window.ToWorld(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions of a notch that smooth wheels and touchpads report.
            input.Wheel(window.ToWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // Asking SDL for the number now down, instead of adding and subtracting, keeps the
            // count right even if an event is missed.
            input.SetTouchCount(SDL_GetNumTouchFingers(event.tfinger.touchId));
            break;
        case SDL_KEYDOWN:
            ForwardKey(event.key, input);
            break;
        case SDL_TEXTINPUT:
            input.TextTyped(event.text.text);
            break;
        default:
            break;
    }
}

}  // namespace Solitaire::Platform
