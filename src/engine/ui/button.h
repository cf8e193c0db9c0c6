#pragma once

#include "engine/sprite.h"
#include "engine/ui/control.h"

namespace Solitaire {

/// Raises `onClick` on a tap while it is interactable.
class Button : public Control {
public:
    /// Pictures that a component beside the button may put on its image.
    struct SpriteStates {
        Sprite pressed, selected, disabled;
    };

    explicit Button(Action action = {}) { onClick.Subscribe(std::move(action)); }

    Event<> onClick;
    SpriteStates sprites;

protected:
    void OnTap(const PointerEvent& /*event*/) override { onClick(); }
};

}  // namespace Solitaire
