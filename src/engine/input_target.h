#pragma once

#include <string_view>

#include "engine/component.h"

namespace Solitaire {

enum class Key { Back, A, Tab, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

/// Points are in the world.
struct PointerEvent {
    Vec2 position{0};
    /// Where the pointer went down.
    Vec2 pressPosition{0};
};

/// A component whose object's rectangle takes input. A press is followed by `OnPointerUp` and then by either a click or
/// a drag, never both. A drag goes to the nearest target that takes drags, at or above the one pressed.
class InputTarget : public Component {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// Whether a press reaches the target as soon as it is shown, even on the move (`Input::SettledAt`).
    virtual bool TakesTapsAtOnce() const { return false; }
    /// Whether a press reaches the target only once it has been on show for a moment (`Input::SettledAt`).
    virtual bool Settles() const { return false; }

    virtual bool TakesDrags() const { return false; }
    /// Followed at once by an `OnDrag` with the same event.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// In place of `OnEndDrag`, when the target is hidden or the application loses the pointer in mid-drag.
    virtual void OnCancelDrag() {}

    /// Notches are positive away from the player. Returning false passes them to the targets above.
    virtual bool OnWheel(float /*notches*/) { return false; }

    /// These reach the target that holds the keyboard (`Input::GiveKeyboardTo`).
    virtual void OnText(std::string_view /*text*/) {}
    virtual void OnKey(Key /*key*/) {}
    virtual void OnKeyboardLost() {}
};

}  // namespace Solitaire
