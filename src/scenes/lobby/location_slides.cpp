/*
 * Adds the location check to the lobby and the two gates that can stop a game for money: one asks
 * the player to enable location, the other says that the region is excluded. The check and the
 * navigator are linked both ways, so each can call on the other.
 */
#include "geolocation/geo_location_block.h"
#include "geolocation/geocoder/reverse_geocoder.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"

namespace Solitaire::Scenes {

using namespace Theme;
using GUI::geoLocationBlock;

void AddLocationSlides(Lobby& lobby) {
    // The check lives on the root, not on a gate, so it does not depend on which slide is in
    // front. The geocoder is added to the same object first.
    auto& check = lobby.root.With<ReverseGeocoder>().Add<geoLocationBlock>();
    check.showEnableGeoScreen = Bind(lobby.navigator, &GUI::GuiSlider::ShowEnableGeoScreen);
    lobby.navigator._geolocationBlock = check;

    const Node advice = Body("Games for money need to know where you are. Switch location on and try again.");
    const Action openSettings = Bind(check, [&check, &text = advice.Get<Text>()] {
        // When no settings page could be opened, the gate stays and its advice is replaced by
        // another way to go on. Nothing here puts the first text back, so the new one remains for
        // later visits.
        if (check.openSettings()) return;
        text.SetText("This system has no settings page for that. Set \"location\" in the game's configuration file.");
    });
    lobby.AddGate(GUI::Slides::kEnableGeolocation)
        .SetDialog("Enable location",
                   Prompt(Emblem("location"), advice,
                          {
                              PrimaryButton("location-settings", "Open settings", openSettings),
                              TextButton("enablegeolocation-back", "Not now", OpenSlide(GUI::Slides::kHome), kMuted),
                          }));

    // Unlike the gate above, this one offers no settings, only the way home.
    lobby.AddGate(GUI::Slides::kGeolocationBlock)
        .SetDialog("Not available in your region",
                   Prompt(Emblem("blocked", kBad),
                          Body("Games for money are not offered where you are. Free matches and the offline tables are "
                               "open to you."),
                          {
                              PrimaryButton("geolocationblock-back", "Back to home", OpenSlide(GUI::Slides::kHome)),
                          }));
}

}  // namespace Solitaire::Scenes
