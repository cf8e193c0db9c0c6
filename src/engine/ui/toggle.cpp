/*
 * Switches a control on and off, shows its state through two optional graphics, and has a toggle
 * that goes on within a group switch the others off.
 */
#include "engine/ui/toggle.h"

#include "engine/scene_object.h"

namespace Solitaire {

void Toggle::OnTap(const PointerEvent& /*event*/) {
    if (!_isOn || !Object().GetInParents<ToggleGroup>()) SetOn(!_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == _isOn) return;
    _isOn = on;
    ShowValue();
    // Going off looks up no group, so the calls to the other toggles recurse no further.
    if (const auto* group = on ? Object().GetInParents<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->Object().GetAllInChildren<Toggle>(true)) {
            if (other != this) other->Set(false, notify);
        }
    }
    if (notify) onValueChanged(on);
}

void Toggle::ShowValue() const {
    if (onGraphic) onGraphic->SetActive(_isOn);
    if (offGraphic) offGraphic->SetActive(!_isOn);
}

}  // namespace Solitaire
