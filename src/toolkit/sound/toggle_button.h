#pragma once

#include <string>

#include "engine/input_target.h"
#include "engine/sprite.h"
#include "engine/ui/text.h"
#include "toolkit/sound/mute_type.h"

namespace Solitaire::GameUtils {

/// A mute switch that flips as soon as it is pressed, and shows its state on its object's image and on a text.
class ToggleButton : public InputTarget {
public:
    void OnFirstFrame() override { Refresh(); }
    void OnPointerDown(const PointerEvent& event) override;

    bool IsOnMute() const { return _isOnMute; }
    void SetOnWithoutNotify(bool on);
    /// Shows a volume of 0 as muted.
    void CheckIsSoundMute(float volume) { SetOnWithoutNotify(volume == 0); }
    void Refresh();

    /// "On" is muted.
    Sprite onMuteSprite, offMuteSprite;
    Ref<Text> onOffText;
    std::string onText, offText;
    Kestrune::Controller::MuteType type = Kestrune::Controller::MuteType::Sound;
    Event<> clickEvent;
    /// To be bound to `AudioController::SetMute`.
    Callback<bool, Kestrune::Controller::MuteType> setMute;

private:
    bool _isOnMute = false;
};

}  // namespace Solitaire::GameUtils
