/*
 * Builds three lobby slides on one NotificationsController: the list of unseen results, the single
 * result, and the full list with totals. AddResultSlides creates the controller first, because the
 * two helper builders then write their slides, labels and containers into its fields. The nodes
 * start with empty texts, and each As call hands a node to the field through which the controller
 * reaches it later. Row and card builders add their data component to an empty container and then
 * build the children that fill its fields.
 */
#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/lobby_widgets.h"
#include "scenes/widgets/inputs.h"
#include "screens/results/notifications_controller.h"
#include "screens/results/result_views.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using namespace GUI::Notifications;

constexpr std::string_view kNotifications = "notifications";
// UnseenRow sets this height on the row and Rows is given the same constant, so changing it here
// keeps the row and its list in step. kCardHeight is shared between ResultCard and the full list
// in the same way.
constexpr float kUnseenRowHeight = 360;
constexpr float kCardHeight = 1100;

Node UnseenRow(int index) {
    // The row is made without children so that NotificationData exists before the labels are
    // built, since their As calls need its fields to bind to.
    const Node row = Filled(Row({}).Padding(Insets::Symmetric(kPadding, 0)).Height(kUnseenRowHeight));
    auto& unseen = row.Add<NotificationData>();
    // The whole row is the button bound to buttonViewAll; the "View" label below is plain text
    // with no action of its own. The index goes into the control's name, so rows of one list get
    // different names.
    Committing(Tappable(row, RowControl("result-view", index))).As(unseen.buttonViewAll);
    return row.Children({
        Emblem("swords", kMuted, 200),
        Column({Label("Match against", kCaption), NameLabel(kHeading).As(unseen.nameTextField)}, 0).Grow(),
        Label("View", kStrong.Colored(kAction)),
    });
}

// The references are fields of the caller's GameResultData, and the As calls fill them while the
// node is built. One function thus serves both the player's side and the opponent's.
Node Contestant(Ref<Text>& name, Ref<Text>& score) {
    const Node side =
        Column({NameLabel(kStrong.Centered()).As(name), Label("", kNumber.Sized(192).Centered()).As(score)}, 0);
    return Filled(side.Padding({kGap, 48, kGap, 24}), kBackground, kGap);
}

// Both the single result and the rows of the full list use this card. The caller passes the name
// of the rematch button, because a fixed name would be repeated on every card of the list.
Node ResultCard(std::string rematchControl) {
    const Node panel = Panel({}, 48).Height(kCardHeight);
    auto& card = panel.Add<GameResultData>();
    // The three outcome chips are all built and bound, so showing an outcome is a matter of
    // switching chips and not of building them. Of the two prize notes, the paid one starts active
    // and the free one inactive.
    return panel.Children({
        Row({
            Chip("WON", kGood).As(card.wonObject),
            Chip("LOST", kBad).As(card.lostObject),
            Chip("DRAW", kMuted).As(card.drawObject),
            Label("", kCaption.Aligned(TextAlign::Right)).Grow().As(card.entryTextField),
        }),
        EvenRow(
            {
                Contestant(card.playerNameTextField, card.playerScoreTextField),
                Contestant(card.opponentNameTextField, card.opponentScoreTextField),
            },
            48)
            .Grow(),
        Row({
            Row({Label("Prize", kBody), Money(Label("", kHeading).As(card.prizeTextField))}, 32).As(card.paidPlayObj),
            Label("Free match", kBody).Inactive().As(card.freePlayObj),
            Spacer(),
            SoftButton(std::move(rematchControl), "Rematch").Size(720, kTouch).As(card.rematchButton),
        }),
    });
}

// A banner starts inactive, so neither the winning nor the losing one shows until its layer is
// activated through the controller.
Node Banner(std::string_view icon, Color color, std::string words) {
    return Column({Emblem(icon, color, 520), Label(std::move(words), kHeadline.Centered())})
        .Padding({.bottom = kGap})
        .Inactive();
}

void AddSingleResultSlide(Lobby& lobby, NotificationsController& results) {
    const SlideFrame slide = lobby.AddSlide("singleresult");
    slide.As(results.singleResultSlide);
    const Node result = Column({
                                   Banner("trophy", kAction, "You won!").As(results.wonLayer),
                                   Banner("flag", kMuted, "Not this time").As(results.lostLayer),
                                   ResultCard("single-rematch").As(results.singleResultData),
                               })
                            .Justify(Alignment::Center)
                            .Grow();
    // One action serves both the Continue button and the header's back button, so both ways out
    // lead to the list of unseen results and not to the home slide, which is the default of
    // PageOptions.
    const Action back = OpenSlide(kNotifications);
    slide.SetPage("Result", AboveActions({result}, {PrimaryButton("singleresult-done", "Continue", back)}),
                  {.back = back});
}

void AddAllResultsSlide(Lobby& lobby, NotificationsController& results) {
    const SlideFrame slide = lobby.AddSlide("allresults");
    slide.As(results.fullResultsSlide);
    auto& totals = slide.Add<AllResultsController>();
    // The totals component sits on this slide, while the controller sits on the notifications
    // slide, so the controller needs this reference to reach it.
    results.allResultsController = totals;
    // Adapts ResultCard to the row builder that Rows expects: the index of the row becomes part of
    // its rematch button's name.
    const auto card = [](int index) { return ResultCard(RowControl("result-rematch", index)); };
    slide.SetPage("Your results",
                  AboveActions(
                      {
                          EvenRow({
                              Figure("MATCHES", Label("", kHeadline).As(totals.totalMatchesTextField)),
                              Figure("WON", Label("", kHeadline.Colored(kGood)).As(totals.wonMatchesTextField)),
                          }),
                          Scrolling(Rows(card, kCardHeight).As(results.allResultsContainer)),
                      },
                      {PrimaryButton("allresults-done", "Continue", OpenSlide(GUI::Slides::kHome))}));
}

}  // namespace

void AddResultSlides(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide(kNotifications);
    auto& results = slide.Add<NotificationsController>();
    // Loading is tied to the opening of the home layer and not of this slide, so the results and
    // the badges on the home screen can be fetched before the player comes here. The navigator's
    // homeLayer must be set by then.
    lobby.navigator.homeLayer->WhenOpened(Bind(results, &NotificationsController::GetFirstData));
    // The badges belong to the home slide and are borrowed here. They are dereferenced at once to
    // find their count texts, so lobby.home must be filled before this function runs.
    results.challengeBadge = lobby.home.challengesBadge;
    results.receivedChallangeCountInputField = results.challengeBadge->GetInChildren<Text>();
    results.friendRequestBadge = lobby.home.friendsBadge;
    results.receivedFriendsCountInputField = results.friendRequestBadge->GetInChildren<Text>();

    const Node reveal = Committing(PrimaryButton("results-reveal", "Reveal all")).As(results.revealButton);
    slide.SetPage("New results", AboveActions(
                                     {
                                         Emblem("bell"),
                                         Body("These matches were decided while you were away.").Height(200),
                                         Scrolling(Rows(UnseenRow, kUnseenRowHeight).As(results.container)),
                                     },
                                     {reveal}));
    // These two come after the controller's creation, since they store their slides and widgets in
    // it.
    AddSingleResultSlide(lobby, results);
    AddAllResultsSlide(lobby, results);
}

}  // namespace Solitaire::Scenes
