/*
 * Builds the leaderboard slide, whose controller fills a scrolling list from the row template
 * `LeaderRow`. One load action serves both the opening of the slide and a tap on the failure note,
 * so a retry does just what opening does. The controller reaches the container, the empty note and
 * the failure note through the references that are set while the list is built.
 */
#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "screens/results/leader_board_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GUI::LeaderBoardController;

constexpr Color kMedals[] = {kAction, Color::Hex(0xCBD6DE), Color::Hex(0xD9966A)};

Node LeaderRow(int index) {
    const Node row = Filled(Row({}, kPadding).Padding(Insets::Symmetric(kPadding, 0)).Height(kRowHeight));
    auto& leader = row.Add<GUI::Leaderboard>();
    // Indexes 0 to 2 pick their colour from `kMedals`; index 3 is the first to fall back to plain
    // colours, so `kMedals` must never be read without this test.
    const bool medal = index < std::ssize(kMedals);
    // The style changes at index 999, the 1000th row, where a position first needs four digits.
    const Node position = Label("", (index < 999 ? kTitle : kCaption).Colored(medal ? kInk : kText).Centered());
    return row.Children({
        Box(medal ? kMedals[index] : kLine, kRound).Size(256, 256).Child(position.Fill().As(leader.position)),
        NameLabel(kStrong.Sized(96)).Grow().As(leader.playerName),
        Column(
            {
                Label("", kTitle.Sized(128).Colored(medal ? kMedals[index] : kText)).As(leader.score),
                Label("points", kCaption),
            },
            0)
            .Align(Alignment::End),
    });
}

}  // namespace

void AddLeaderboardSlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("leaderboard");
    auto& board = slide.Add<LeaderBoardController>();
    // With no id in the configuration, the controller keeps the `_tournamentID` it already has.
    if (!lobby.config.leaderboard_id.empty()) board._tournamentID = lobby.config.leaderboard_id;
    const Action load = Bind(board, &LeaderBoardController::GETFirstData);
    slide.Slide().WhenOpened(load);

    const Node list =
        ListWithNotes(Rows(LeaderRow).As(board.container),
                      {
                          ListNote("trophy", "Nobody has played yet", "One tournament game puts you on the board.")
                              .As(board.noDataText),
                          RetryNote("leaderboard-retry", load).As(board.load.failureNote),
                      });
    slide.SetPage("Leaderboard", list, {.back = OpenSlide("tournament")});
}

}  // namespace Solitaire::Scenes
