#pragma once

#include "engine/component.h"

class ReverseGeocoder;

namespace Solitaire::GUI {

/// Finds out where the device is, and sets the two flags by which the service client refuses play for money there.
/// Its object must also carry a `ReverseGeocoder`, and the client must outlive it.
class geoLocationBlock : public Component {
public:
    /// A check that the lobby starts by itself fails in silence; the client's gate speaks when the player next pays.
    enum class StartedBy { Player, Lobby };

    void OnFirstFrame() override;
    void OnFocusChange(bool hasFocus) override;

    /// Checks on the player's behalf, even while location services are off.
    void getGeolocation();
    /// False on a system that has no settings page to open.
    bool openSettings();
    /// Any number of these may run at once.
    Routine GetLocation(StartedBy startedBy = StartedBy::Player);

    /// To be bound to `GuiSlider::ShowEnableGeoScreen`.
    Action showEnableGeoScreen;

private:
    void CheckIfEnabled(const char* logPrefix);
    /// Sets the flags from the last fix; false if that lies in no country.
    bool JudgeLastFix(const ReverseGeocoder& geocoder);
};

}  // namespace Solitaire::GUI
