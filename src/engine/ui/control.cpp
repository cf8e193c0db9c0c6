/*
 * Tints the control's object to show whether it is pressed or disabled, and passes clicks on to
 * OnTap while it is interactable.
 */
#include "engine/ui/control.h"

#include "engine/scene_object.h"

namespace Solitaire {

void Control::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowState(false);
}

void Control::OnPointerDown(const PointerEvent& /*event*/) {
    ShowState(true);
}

void Control::OnPointerUp() {
    ShowState(false);
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (_interactable) OnTap(event);
}

void Control::ShowState(bool pressed) {
    constexpr Color kPressed{0.76f, 0.76f, 0.76f, 1};
    constexpr Color kDisabled{1, 1, 1, 0.4f};
    // Disabled wins over pressed, so pressing a disabled control leaves it faded.
    Object().SetTint(!_interactable ? kDisabled : pressed ? kPressed : Color{});
}

}  // namespace Solitaire
