/*
 * Builds the slide with the sent and received challenges, and the slide with the record against
 * one friend. Both follow one pattern: a controller is put on the slide, and the builders give it
 * references to the labels, buttons and containers that it works with. Rows are passed as
 * functions, so that the lists can make as many as they need. Both controllers forget their data
 * when the player logs out, and both pages offer a retry for their load.
 */
#include "scenes/lobby/friend_widgets.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/slides.h"
#include "scenes/widgets/inputs.h"
#include "screens/friends/challenge_rows.h"
#include "screens/friends/challenges_controller.h"
#include "screens/friends/jostra_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using namespace GUI::MyAccount;
using namespace GUI::MyAccount::DataHandlers;
using Tab = GameUtils::TabsService::Tab;

Node Score(std::string caption, const Node& figure) {
    return Column({Label(std::move(caption), kCaption.Sized(60)), figure}, 4).Align(Alignment::End);
}

Node OwnScore(Ref<Text>& field) {
    return Score("Your score", Label("", kHeading).As(field));
}

// The index goes into the control names, so that the buttons of different rows can be told apart.
// The name in front separates the two lists that use this: one gets challenge-accept and
// challenge-reject, the other record-accept and record-reject.
Node Answers(const std::string& name, int index, Ref<Button>& reject, Ref<Button>& accept) {
    return Row({Committing(PillButton(RowControl(name + "-reject", index), "Decline", kMuted)).As(reject),
                Committing(PillButton(RowControl(name + "-accept", index), "Accept", kAction)).As(accept)},
               32);
}

// Takes no index, unlike the received row, since it has no buttons to name.
Node SentRow() {
    const Node node;
    auto& row = node.Add<ChallengesData>();
    return TwoLines(node, {Person(row, row.nameField), StatusChip(row, row.statusField)},
                    {Stake(row), Spacer(), OwnScore(row.scoreField)});
}

Node ReceivedRow(int index) {
    const Node node;
    auto& row = node.Add<ChallengesReceivedData>();
    return TwoLines(node, {Person(row, row.nameField), Label("challenges you", kCaption)},
                    {Stake(row), Spacer(), Answers("challenge", index, row.buttonReject, row.buttonAccept)});
}

// Builds both endings of the second line into every row: the player's score for a challenge that
// was sent, and the answer buttons for one that was received. The row component holds them as
// SendPart and ReceivedPart, so it can show the one that fits.
Node WaitingRow(int index) {
    const Node node;
    auto& row = node.Add<FriendJostraChallengeData>();
    return TwoLines(node, {StatusChip(row, row.statusField), Spacer(), Label("not answered yet", kCaption)},
                    {Stake(row), Spacer(), OwnScore(row.scoreField).As(row.SendPart),
                     Answers("record", index, row.buttonReject, row.buttonAccept).As(row.ReceivedPart)});
}

// Has the index parameter only to fit what Rows calls; nothing in the row can be pressed, so no
// control name needs it.
Node EndedRow(int /*index*/) {
    const Node node;
    auto& row = node.Add<FriendJostraChallengeDataEnded>();
    const Node scores = Row(
        {Label("", kTitle).As(row.scoreField), Label(":", kTitle), Label("", kTitle).As(row.oppomentScoreField)}, 28);
    return TwoLines(node, {StatusChip(row, row.statusField), Spacer(), scores}, {Stake(row)});
}

Node SentPage(ChallengesController& challenges, ServicePoolChallenges& pool) {
    // One node is both the controller's container and the pool's spawn point, so that the rows the
    // pool makes land in the list the controller works on. The two must stay the same node.
    const Node rows = Column({}).Padding({.bottom = kGap}).As(challenges.sentContainer).As(pool.spawnPoint);
    pool.challengesTemplate = SentRow;
    const Node none = Column({
        EmptyState("swords", "No challenges sent", "You play first. Your friend gets the same deal."),
        PrimaryButton("challenges-first", "Challenge a friend", OpenSlide("friends")),
    });
    return ListView(rows, none.As(challenges.noChallengesSent)).As(challenges.sentScrollRect);
}

Node ReceivedPage(ChallengesController& challenges) {
    const Node none = EmptyState("bolt", "No challenges waiting", "When a friend challenges you, it appears here.");
    return ListView(Rows(ReceivedRow, kRowHeight).As(challenges.receivedContainer),
                    none.As(challenges.noChallengesReceived));
}

Node Tally(std::string caption, Ref<Text>& field, Color color) {
    return Column(
        {Label("", kHeadline.Colored(color).Centered()).As(field), Label(std::move(caption), kOverline.Centered())}, 4);
}

Node RecordPanel(JostraController& view, GUI::GuiSlide& slide) {
    const Monogram monogram(260);
    const Node name = NameLabel(kTitle).As(view.textNameField);
    const Node rate = Row({Label("Win rate", kBody), Label("", kStrong.Colored(kAction)).As(view.textWinPctField)}, 24);
    // Needs textNameField to be bound already, which the name label above does. It runs at each
    // opening because one slide serves whichever friend is chosen, so the monogram has to follow
    // the name anew.
    slide.WhenOpened(monogram.Following(view.textNameField));
    return Panel({
        Row({monogram, Column({name, rate}, 8).Grow()}),
        Divider(),
        EvenRow({Tally("WON", view.textGamesWonField, kGood), Tally("DRAWN", view.textGamesDrawField, kText),
                 Tally("LOST", view.textGamesLostField, kBad)}),
    });
}

/// The record scrolls away with the rows, so these pages lie in its column rather than filling the slide.
Node RecordTab(Tab tab, std::string name, std::string label, const Node& page) {
    Node head = TabHead(std::move(name), std::move(label));
    auto& button = head.Add<TabHandlers::JostraTabButton>();
    button.tab = tab;
    button.deselectedLabelColor = kMuted;
    // Both pages start hidden, and each tab button refers to the page it shows. This only stores
    // the reference; the caller must still place the page in the column.
    page.Inactive().As(button.screenToShow);
    return head;
}

}  // namespace

void AddChallengesSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("challenges");
    auto& challenges = slide.Add<ChallengesController>();
    // Each opening leaves it to the reply to choose the tab.
    slide.Slide().WhenOpened(Bind(challenges, &ChallengesController::ResetTab));
    // Kept after the reset. If the reset ran later than the request, it could wipe out a tab that
    // an early reply had already chosen.
    slide.Slide().WhenOpened(Bind(challenges, &ChallengesController::GetFirstData));
    // Keeps one account's challenges from showing to the next player who logs in.
    GUI::ApiCall::VqConnect().OnLoggedOut.Subscribe(Bind(challenges, &ChallengesController::Forget));

    const Node loading = Body("Loading…").Size(1200, 200).At(Anchor::Center);
    // Tab::None means that no tab has been chosen yet, so the note shows just then. The lambda
    // refers to the scene object and not to the local Node, which ends with this function.
    challenges.OnSelectionChanged.Subscribe(
        Bind(loading.Object(), [&note = loading.Object()](Tab tab) { note.SetActive(tab == Tab::None); }));
    const Node tabs = Tabs<ChallengesTabButton>({
        {"challenges-tab-sent", "Sent", SentPage(challenges, slide.Add<ServicePoolChallenges>())},
        {"challenges-tab-received", "Received", ReceivedPage(challenges)},
    });
    // A retry sends the request alone; it does not go through the ResetTab that runs on opening.
    const Action retry = Bind(challenges, &ChallengesController::SendRequest);
    slide.SetPage("Challenges", WithRetry(tabs.Child(loading), "challenges", challenges.load, retry));
}

void AddHeadToHeadSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide(GUI::Slides::kFriendJostra);
    // This function ties no request to the opening of the slide, unlike the challenges slide;
    // PostData is tied to the retry below.
    auto& view = slide.Add<JostraController>();
    view._url = lobby.config.paths.head_to_head;
    GUI::ApiCall::VqConnect().OnLoggedOut.Subscribe(Bind(view, &JostraController::Forget));

    // Built before the tab bar, because a tab head needs its page to refer to. The same node is
    // then placed in the column under the tabs.
    const Node waiting = Column(
        {
            Rows(WaitingRow, kRowHeight).As(view.challengesContainer),
            EmptyState("swords", "Nothing is waiting", "Neither of you has an open challenge.").As(view.noChallenges),
        },
        0);
    const Node finished = Column(
        {
            Rows(EndedRow, kRowHeight).As(view.historyContainer),
            EmptyState("history", "No games yet", "Challenges that you both have played appear here.")
                .As(view.noHistory),
        },
        0);
    const Node record = Scrolling(Column({
        RecordPanel(view, slide.Slide()),
        TabBar({RecordTab(Tab::Tab1, "record-tab-waiting", "Waiting", waiting),
                RecordTab(Tab::Tab2, "record-tab-finished", "Finished", finished)}),
        waiting,
        finished,
    }));
    const Node body =
        WithRetry(record.As(view.scrollRect), "record", view.load, Bind(view, &JostraController::PostData));
    // Lies outside the scrolling part, so it stays in view however long the lists grow.
    const Node challenge = PrimaryButton("record-challenge", "Challenge").As(view.buttonChallengeField);
    slide.SetPage("Head to head", Column({body, challenge}).Padding({.bottom = kMargin}),
                  {.back = OpenSlide("friends")});
}

}  // namespace Solitaire::Scenes
