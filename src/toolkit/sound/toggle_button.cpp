/*
 * Flips a mute state on each press, redraws it, and then reports it through `clickEvent` and
 * `setMute`. A state set from outside is only redrawn.
 */
#include "toolkit/sound/toggle_button.h"

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace Solitaire::GameUtils {

void ToggleButton::OnPointerDown(const PointerEvent& /*event*/) {
    // Flipped before the callbacks, so a listener reading `IsOnMute` gets the new state.
    SetOnWithoutNotify(!_isOnMute);
    clickEvent();
    Log::Info("{}", _isOnMute ? "True" : "False");
    setMute(_isOnMute, type);
}

void ToggleButton::SetOnWithoutNotify(bool on) {
    _isOnMute = on;
    Refresh();
}

void ToggleButton::Refresh() {
    if (auto* image = Object().Get<Image>()) image->SetSprite(_isOnMute ? onMuteSprite : offMuteSprite);
    if (onOffText) onOffText->SetText(_isOnMute ? onText : offText);
}

}  // namespace Solitaire::GameUtils
