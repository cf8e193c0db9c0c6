/*
 * Builds the slide shown while an opponent is sought, and the guard that keeps the player in place
 * while a paid match is on its way. The slide's widgets are bound to a FindGameController, which
 * also gets the addresses for free and paid games. The guard lives on the lobby's root, so it
 * covers all slides. It reacts to two events, a change of the paid match and a navigation, and
 * also answers the back key.
 */
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/lobby/slides.h"
#include "screens/play/find_game_controller.h"
#include "screens/play/match_guard.h"
#include "toolkit/components/rotate_object.h"
#include "toolkit/loading/back_button.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;

constexpr float kPortrait = 420;

Node Contestant(const Node& portrait, const Node& name) {
    return Column({portrait, name}, 48).Grow();
}

Node Duel(FindGameController& search) {
    const TextStyle name = kHeading.Centered().Lines(3);
    // The opponent has no avatar yet, so a pale disc of the same size as the player's avatar holds
    // the place, with a generic icon at half its width: 210 in a disc of 420.
    const Node stranger = Box({1, 1, 1, 0.15f}, kRound).Size(kPortrait, kPortrait);
    stranger.Child(Icon("user", kMutedOnFelt, kPortrait / 2).As(search.opponentAvatarIcon));
    return FeltPanel({Row(
                          {
                              Contestant(Avatar(kPortrait).As(search.playerAvatarIcon),
                                         NameLabel(name).As(search.usernameText)),
                              Label("VS", kTitle.Colored(kAction).Centered()).Size(200, kPortrait),
                              Contestant(stranger, NameLabel(name).As(search.opponentNameText)),
                          },
                          0)
                          .Align(Alignment::Start)})
        .Padding({kGap, 220, kGap, 0})
        .Height(1120);
}

/// While a paid match is on its way nothing may lead out of the lobby, or out of the account. A challenge is asked for
/// on a slide with no spinner of its own, so it gets one on a veil.
void GuardPaidMatches(Lobby& lobby, Ref<GUI::GuiSlide> searchSlide) {
    auto& guard = lobby.root.Add<MatchGuard>();
    const Node veil = Scrim().Child(Spinner(280)).Inactive();
    veil.Get<GameUtils::RotateObject>().isRotating = true;
    lobby.root.Child(veil);

    // The parameter pack lets one function serve both events, whatever they pass. Suppose a paid
    // match is held on a challenge slide: input goes off and the veil appears. When the search
    // slide opens, the veil goes, as that slide has its own spinner, but input stays off until the
    // match is no longer held.
    const auto update = [&guard, &veil = veil.Object(), searchSlide](auto...) {
        guard.Object().SetTakesInput(!guard.IsHoldingPaidMatch());
        veil.SetActive(guard.IsHoldingPaidMatch() && GUI::GuiSlider::Instance()->current != searchSlide);
    };
    guard.OnPaidMatchChanged.Subscribe(Bind(guard, update));
    // The veil depends on the current slide too, which can change while the paid match does not,
    // so navigation has to trigger the same update.
    lobby.navigator.OnNavigated.Subscribe(Bind(guard, update));
    // The back key does not pass through the root's input switch, so it is claimed separately for
    // as long as a paid match is held.
    GameUtils::BackButton::Instance()->onBackKey =
        Bind(guard, [&guard](bool& claimed) { claimed = guard.IsHoldingPaidMatch(); });
}

}  // namespace

void AddSearchSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("search");
    auto& search = slide.Add<FindGameController>();
    search.freeGameUrl = lobby.config.paths.free_game;
    search.paidGameUrl = lobby.config.paths.paid_game;
    lobby.search = search;

    const Node content =
        Column({
                   Node().Height(560),
                   Label("", kHeadline.Centered()).As(search.headerTextField),
                   Node().Height(kGap),
                   Duel(search),
                   Node().Height(360).Child(Spinner(220).Inactive().As(search.searchingAnimation)),
                   Body("").As(search.opponentStatusTextField),
                   Spacer(),
                   QuietButton("search-back", "Back", OpenSlide(GUI::Slides::kHome)).As(search.wayBack),
               })
            .Padding(Insets::All(kMargin));
    // SetLooks is used in place of SetPage, so there is no header and no second back button. The
    // way out is the one bound to search.wayBack, which the controller can therefore control.
    slide.SetLooks(Filled(content, kBackground, 0).Fill().Blocking(), content);
    GuardPaidMatches(lobby, slide.Slide());
}

}  // namespace Solitaire::Scenes
