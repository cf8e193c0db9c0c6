/*
 * Builds the Game history slide, a list of finished and waiting matches whose rows can unfold
 * their details. Each row carries a GameHistory component, and the builders put every possible
 * marker, score and label into its fields for it to fill and to show as needed. The controller
 * loads the matches when the slide opens and owns the container, the closing note and the retry
 * note.
 */
#include <algorithm>

#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lists.h"
#include "scenes/lobby/lobby.h"
#include "screens/results/game_history.h"
#include "screens/results/game_history_controller.h"

namespace Solitaire::Scenes {
namespace {

using namespace Theme;
using GUI::GameHistory;
using GUI::GameHistoryController;
using Tiers = std::vector<GameConfig::Tier>;

constexpr TextStyle kScore = kTitle.Sized(112);
constexpr TextStyle kOpponent = kStrong.Sized(88);
constexpr float kDetailsWidth = 480;
/// What a row grows by for its details, which are that high.
constexpr float kDetailsHeight = 130;

/// The entry of a game type, as in "$ 5" or "$ 2.50"; blank without a tier.
Node Stake(const Tiers& tiers, std::string_view type) {
    const auto tier = std::ranges::find(tiers, type, &GameConfig::Tier::type);
    if (tier == tiers.end()) return Node();
    std::string_view entry = tier->entry;
    // Only an exact ".00" is dropped: "10.00" becomes "10", while "2.50" and a bare "5" stay as
    // they are. This shortens the view, not the text in the config.
    if (entry.ends_with(".00")) entry.remove_suffix(3);
    return Label(std::string("$ ").append(entry), kCaption);
}

// Lays out every marker that a match could need, four results and four game types, and leaves the
// choice to GameHistory. An unknown tier gives an empty node, so its field is set all the same.
Node Outcome(GameHistory& game, const Tiers& tiers) {
    const Nodes markers = {
        Chip("WON", kGood).As(game.wonStatus),
        Chip("LOST", kBad).As(game.lostStatus),
        Chip("DRAW", kMuted).As(game.drawStatus),
        Chip("WAITING", kAction).As(game.waitingStatus),
        Row({Label("Free", kCaption).As(game.freeText)}).As(game.gameType0),
        Stake(tiers, "1").As(game.gameType1),
        Stake(tiers, "2").As(game.gameType2),
        Stake(tiers, "3").As(game.gameType3),
    };
    // A Node is a handle: hiding it here also hides the object that As has stored in the row's
    // field. All start hidden, so a row shows no result before it has its data.
    for (const Node& marker : markers) marker.Inactive();
    return Row(markers, 48);
}

Node Scores(GameHistory& game) {
    return Row(
        {
            Label("", kScore).As(game.playerScoreInput),
            Label(":", kScore),
            Label("", kScore).As(game.opponentScoreInput),
            Label("\u2013", kScore).As(game.noScoreYet),
        },
        32);
}

Node Details(GameHistory& game) {
    constexpr TextStyle kSmall = kCaption.Sized(60);
    const Node details = Row(
        {
            Label("Played as", kSmall),
            NameLabel(kSmall.Colored(kText)).As(game.playerNameInput),
            Spacer(),
            Label("", kSmall).As(game.gameDateInput),
        },
        20);
    return details.Align(Alignment::Center).Height(kDetailsHeight).Inactive().As(game.longPanel);
}

/// The button overhangs the line of text that it stands in, to be large enough for a finger.
Node DetailsButton(GameHistory& game, int index) {
    const Node button = Row({Label("View details", kStrong.Sized(68).Colored(kAction))})
                            .Justify(Alignment::End)
                            .Padding({.right = kPadding})
                            .Size(kDetailsWidth + kPadding, kTouch);
    Tappable(button, RowControl("history-details", index)).As(game.viewDetailsButton);
    // The slot takes only a quarter of the button's height from the line. With a kTouch of 240, it
    // would be 60 high and the button would reach 90 beyond it above and below. The button also
    // sticks out by kPadding on the right, and its equal right padding brings the words back to
    // the edge of the line.
    return Node().Size(kDetailsWidth, kTouch / 4).Child(button.At(Anchor::Right, {kPadding, 0}));
}

/// The row grows to let the details in between its two lines.
Node HistoryRow(const Tiers& tiers, int index) {
    const Node row = Panel({}, 0).Padding(Insets::Symmetric(kPadding, 0)).Height(kRowHeight);
    auto& game = row.Add<GameHistory>();
    // The spacers share the height left over. The last one weighs more than the first, 2 against
    // 1.5, which sets the lines slightly above the middle.
    return row.Children({
        Spacer().Grow(1.5f),
        Row({Outcome(game, tiers), Spacer(), Scores(game)}, kGap / 2),
        Spacer(),
        Details(game),
        Spacer(),
        Row({Label("vs", kOpponent), NameLabel(kOpponent).Grow().As(game.opponentNameInput),
             DetailsButton(game, index)},
            24),
        Spacer().Grow(2),
    });
}

}  // namespace

void AddHistorySlide(Lobby& lobby) {
    const SlideFrame slide = lobby.AddSlide("history", GUI::Tab::GameHistory);
    auto& history = slide.Add<GameHistoryController>();
    history.detailsHeight = kDetailsHeight;
    // The matches are requested at each opening, not when the slide is built. The retry note below
    // calls LoadNextPage instead.
    slide.Slide().WhenOpened(Bind(history, &GameHistoryController::GetGameHistory));

    // bind_front stores its own copy of the tiers, so rows can be made later without the lobby's
    // config. For the same reason, a later change to the config doesn't reach them.
    const Node rows = Rows(std::bind_front(HistoryRow, lobby.config.tiers)).As(history.container);
    slide.SetPage(
        "Game history",
        ListWithNotes(rows, {
                                ListNote("history", "That is all for now", "Every match you finish is listed here.")
                                    .As(history.noDataText),
                                RetryNote("history-retry", Bind(history, &GameHistoryController::LoadNextPage))
                                    .As(history.load.failureNote),
                            }));
}

}  // namespace Solitaire::Scenes
