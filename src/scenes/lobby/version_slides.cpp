/*
 * Builds two full-screen notices, one for an available update and one for maintenance, and hands
 * their opening actions to a MaintenanceOrUpdateCheck on the lobby's root. The check holds an
 * action for each notice, so it can bring one up without knowing how the slide is made. AddNotice
 * does the shared work and the callers supply words, icon and buttons.
 */
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "toolkit/maintenance_or_update_check.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;

struct Notice {
    // Views and not copies, so the text behind them must last through AddNotice; both callers pass
    // literals.
    std::string_view description, icon;
    std::string title, text;
    // The buttons are finished and bound before the slide exists, so AddNotice only has to place
    // them.
    Nodes actions;
};

/// Returns what shows it. Only the player, or another notice, takes it off the screen.
Action AddNotice(Lobby& lobby, const Notice& notice) {
    const SlideFrame slide = lobby.AddSlide(notice.description);
    slide.Slide().holdsScreen = true;
    // The title is empty, but SetPage still adds its header with a back button, which by default
    // leads to the home slide.
    slide.SetPage("", AboveActions(
                          {
                              Node().Height(480),
                              Emblem(notice.icon, kAction, 560),
                              Label(notice.title, kHeadline.Centered()).Height(280),
                              Body(notice.text),
                          },
                          notice.actions));
    // Nothing is shown yet: the result is an action bound to the navigator, and running it brings
    // up this slide.
    return Bind(lobby.navigator, &GUI::GuiSlider::ShowGuiSlide, Ref(&slide.Slide()));
}

}  // namespace

void AddVersionSlides(Lobby& lobby) {
    // It sits on the root and not on a notice, so it does not depend on either slide being open.
    auto& check = lobby.root.Add<GameUtils::VersionCompare::MaintenanceOrUpdateCheck>();
    check.versionUrl = lobby.config.version_url;
    check.landingUrl = lobby.config.landing_url;

    const Action home = OpenSlide(GUI::Slides::kHome);
    // The update button gets no action here and is handed to the check through updateGame, while
    // "Later" simply goes home.
    check.updateSlide =
        AddNotice(lobby, {
                             "update",
                             "download",
                             "Time to update",
                             "Another version of the game is out. Get it to be sure that your online matches work.",
                             {PrimaryButton("update-game", "Get the update").As(check.updateGame),
                              QuietButton("update-later", "Later", home)},
                         });
    check.maintenanceSlide =
        AddNotice(lobby, {
                             "maintenance",
                             "wrench",
                             "Under maintenance",
                             "The online service is being maintained, so some things may not work for a while.",
                             {PrimaryButton("maintenance-home", "Continue", home)},
                         });
}

}  // namespace Solitaire::Scenes
