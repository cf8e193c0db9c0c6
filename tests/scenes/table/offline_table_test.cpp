/*
 * Drives the offline table through taps on named controls and checks the outcome on the screen, in
 * the manager's counters and in the posts sent. Much of it turns on leaving a table and opening it
 * again, because what the next visit offers shows what was kept. Layout() yields a string, so a
 * test takes it before an action and compares it afterwards. Two parameterised suites repeat one
 * scenario over a list of exits or choices. Waits matter: they let the clock run or a window
 * finish, and a few steps come before a window has gone.
 */
#include <gmock/gmock.h>

#include "cardgame/undo_performer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/theme.h"
#include "table_fixture.h"

namespace Solitaire::Testing {
namespace {

using ::testing::IsEmpty;

using OfflineTable = TableFixture;

// Leaving with the tutorial still open does not count as closing it, so it comes back after the
// restart, here over another game. One close then covers the remaining game too: closed in
// freecell, it stays away in klondike.
TEST_F(OfflineTable, ShowsTheTutorialUntilItHasBeenClosedOnce) {
    game.Tap("offline-spider");
    ASSERT_TRUE(game.WaitForControl("tutorial-close"));
    game.Restart();
    game.Tap("offline-freecell");
    game.Tap("tutorial-close");
    ASSERT_TRUE(game.WaitForControl("exit"));

    game.Restart();
    game.Tap("offline-klondike");
    ASSERT_TRUE(game.WaitForControl("exit"));
    // CanTap looks at the present moment, so a tutorial that opens late needs this second to
    // appear before its absence means anything.
    game.Wait(1);
    EXPECT_FALSE(game.CanTap("tutorial-close"));
}

TEST_F(OfflineTable, PostsNothingEvenWithAMatchLeftOver) {
    // The id is planted straight into the singleton before the table opens, so a post that
    // depended on nothing but a match id being present would go out.
    GameScripts::MatchPlayer::Instance()->_matchId = "left-over";
    OpenOffline("klondike");
    TapStock();
    game.Wait(11);
    GiveUp();
    game.Wait(2);
    EXPECT_THAT(Posts("game/score"), IsEmpty());
    EXPECT_THAT(Posts("game/result"), IsEmpty());
}

// One row of the parameter list. The name becomes the suffix of the test's name, so it must be
// unique and made of letters and digits. The action is a plain function pointer, so a lambda given
// for it cannot capture anything.
struct WayOut {
    const char* name;
    void (*leave)(TestGame&);
};

// TableFixture is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class LeftGame : public TableFixture, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeftGame, ComesBackWithItsCountersStarsAndHistory) {
    OpenOffline("klondike");
    const std::string dealt = Layout();
    TapStock();
    Manager().AddScoreValue(170);
    // The clock starts at 45:00 and runs from the first move, the stock tap above, so 3.2 seconds
    // later it reads 44:57. The fraction keeps the check away from the moment when the second
    // changes.
    game.Wait(3.2f);
    const std::string played = Layout();

    GetParam().leave(game);
    OpenOffline("klondike");
    // Being suspended over the offer must not replace the saved game with the empty table.
    game.Driver().SetFocused(false);
    game.Driver().SetFocused(true);
    game.Tap("continue-yes");
    game.Wait(2);

    EXPECT_EQ(Layout(), played);
    // The three texts are the score, the clock and the step count: 170 points, 44:57 left, one
    // move. The clock must therefore resume where it stood and not count the time away.
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"170", "44:57", "1"}));
    // A star takes 165 points, so 170 fills the first and leaves 5 points in the second.
    EXPECT_EQ(Manager().GetCompletedStars(), 1);
    // The undo history has to survive as well: taking back the single stock move must give the
    // layout as dealt.
    game.Tap("undo");
    EXPECT_EQ(Layout(), dealt);
}

// Every way out has to end where OpenOffline can take over again, which is why some rows go on
// after leaving, such as the tap on start after the back key.
const WayOut kWaysOut[] = {
    {"ByClosingTheWindow", [](TestGame& game) { game.Restart(); }},
    {"ByBeingKilledWhileSuspended",
     [](TestGame& game) {
         // Suspended first and killed second, so the game ends from the background and not in the
         // middle of play.
         game.Driver().SetPaused(true);
         game.Kill();
         game.Start();
     }},
    {"ByTheBackKey",
     [](TestGame& game) {
         game.Press(Key::Back);
         game.Tap("start");
     }},
    {"FromThePauseWindow",
     [](TestGame& game) {
         game.Tap("pause");
         game.Tap("pause-home");
     }},
};

INSTANTIATE_TEST_SUITE_P(, LeftGame, ::testing::ValuesIn(kWaysOut), [](const auto& test) { return test.param.name; });

TEST_F(OfflineTable, ADeclinedGameGivesWayAndAnEndedOneIsNotOfferedAgain) {
    OpenOffline("freecell");
    game.Restart();
    OpenOffline("freecell");
    game.Tap("continue-no");
    ASSERT_TRUE(game.WaitForControl("exit"));
    // Declining deals a new game at once, with no further choice to make. That game is then given
    // up, so the last visit checks an ended game and not the declined one.
    EXPECT_TRUE(Logic().IsGameStarted);

    GiveUp();
    game.Restart();
    OpenOffline("freecell");
    EXPECT_FALSE(game.CanTap("continue-yes"));
}

/// A choice that the player has confirmed, and what the next visit finds of it.
struct Confirmed {
    const char* name;
    bool overTheOffer;
    std::vector<std::string> taps;
    /// The steps of the game offered next time, if one is.
    std::optional<int> stepsOffered;
};

class ClosedWhileItsWindowCloses : public TableFixture, public ::testing::WithParamInterface<Confirmed> {};

// Restarts 0.2 seconds after the last tap, so a choice has to be recorded when it is confirmed and
// not when its window has finished closing. The next visit then shows which game was kept, told
// apart by its steps: the stock tap made one, a new deal has none.
TEST_P(ClosedWhileItsWindowCloses, TheChoiceStands) {
    OpenOffline("klondike");
    TapStock();
    if (GetParam().overTheOffer) {
        game.Restart();
        OpenOffline("klondike");
    }
    for (const std::string& control : GetParam().taps) game.Tap(control);
    game.Wait(0.2f);
    game.Restart();

    OpenOffline("klondike");
    // No value means that no game is offered, while 0 means that a freshly dealt game is. The
    // check is an ASSERT because the steps below can be read only after the offer has been
    // accepted.
    ASSERT_EQ(game.CanTap("continue-yes"), GetParam().stepsOffered.has_value());
    if (!GetParam().stepsOffered) return;
    game.Tap("continue-yes");
    game.Wait(kSettle);
    EXPECT_EQ(Manager().StepCount(), *GetParam().stepsOffered);
}

INSTANTIATE_TEST_SUITE_P(, ClosedWhileItsWindowCloses,
                         ::testing::Values(Confirmed{"EndingTheGame", false, {"exit", "exit-yes"}, std::nullopt},
                                           Confirmed{"DealingANewGame", false, {"new-game", "new-game-random"}, 0},
                                           Confirmed{"DecliningTheSavedGame", true, {"continue-no"}, 0},
                                           Confirmed{"SavingAndGoingHome", false, {"pause", "pause-home"}, 1}),
                         [](const auto& test) { return test.param.name; });

TEST_F(OfflineTable, DealsAnewFromTheMenuAndFromTheEndWindow) {
    OpenOffline("klondike");
    const std::string first = Layout();
    // Checks that nothing of an earlier game remains, then makes a move and adds 50 points. The
    // next deal therefore has something to clear, and a counter that was not reset would show at
    // the next call.
    const auto expectAFreshGame = [this] {
        // Two seconds without a move must leave the clock at 45:00, since it waits for the first
        // one.
        game.Wait(2);
        EXPECT_TRUE(game.Shows("45:00"));
        EXPECT_EQ(Manager().ScoreCount() + Manager().StepCount(), 0);
        EXPECT_EQ(Manager().starFillObjects[0]->FillAmount(), 0);
        EXPECT_FALSE(Manager()._undoPerformComponent->IsHasUndoState());
        TapStock();
        Manager().AddScoreValue(50);
        EXPECT_EQ(Manager().StepCount(), 1);
    };
    expectAFreshGame();

    game.Tap("new-game");
    game.Tap("new-game-replay");
    game.Wait(kSettle);
    // A replay deals the same cards again, whereas the new game from the end window below must
    // deal others.
    EXPECT_EQ(Layout(), first);
    expectAFreshGame();

    GiveUp();
    EXPECT_TRUE(game.Shows("Game over"));
    game.Tap("result-new-game");
    EXPECT_NE(Layout(), first);
    expectAFreshGame();

    GiveUp();
    game.Tap("result-continue");
    EXPECT_TRUE(game.WaitForScene(kLobby));
}

TEST_F(OfflineTable, AClosingWindowTakesNoSecondAnswer) {
    OpenOffline("klondike");
    TapStock();
    const std::string played = Layout();
    game.Tap("new-game");
    game.Tap("new-game-close");
    // The close button has just been tapped and the window is still going, so this tap must be
    // turned down. The back key that follows must not be taken as an answer either, nor leave
    // another window over the table.
    EXPECT_FALSE(game.Driver().Tap("new-game-random"));
    game.Press(Key::Back);
    game.Wait(kSettle);
    EXPECT_EQ(Layout(), played);
    EXPECT_TRUE(game.CanTap("new-game"));
}

// Back undoes one level at a time: from a page to the settings, then from the settings to the
// table. The cards are inactive while a page covers them.
TEST_F(OfflineTable, BackKeyRetracesTheWindows) {
    OpenOffline("spider");
    for (const char* page : {"rules", "statistics"}) {
        game.Tap("settings");
        game.Tap(page);
        ASSERT_TRUE(game.WaitForText(std::string("Spider ") + page));
        EXPECT_FALSE(Manager()._cardLayer->IsActive());
        GoBack();
        EXPECT_TRUE(game.CanTap("settings-close"));
        GoBack();
    }
    for (const char* window : {"new-game", "pause", "exit"}) {
        game.Tap(window);
        GoBack();
    }
    TapStock();
    game.Wait(1.1f);
    // The clock has not run during all the windows above, because no card had been moved: 1.1
    // seconds after the first move it shows 44:59.
    EXPECT_TRUE(game.Shows("44:59"));
}

TEST_F(OfflineTable, StarsFillBandByBandAndCountOnlyWhenFull) {
    OpenOffline("klondike");
    // Each band is 165 points wide, so the stars fill at 165, 330 and 495. The last row goes back
    // from 498 to 483, which must empty the third star again.
    const struct { int score, full; } steps[] = {{164, 0}, {165, 1}, {329, 1}, {331, 2}, {493, 2}, {498, 3}, {483, 2}};
    for (const auto [score, full] : steps) {
        // AddScoreValue takes a difference, so the target score is turned into one; the last step
        // adds -15.
        Manager().AddScoreValue(score - Manager().ScoreCount());
        EXPECT_EQ(Manager().GetCompletedStars(), full) << score;
    }
    // At 483 points the first two bands use 330, which leaves 153 of 165 for the third star.
    EXPECT_FLOAT_EQ(Manager().starFillObjects[2]->FillAmount(), 153.f / 165);
}

TEST_F(OfflineTable, TheHandleSlidesTheBarAwayAndBack) {
    OpenOffline("klondike");
    game.Tap("bar-handle");
    game.Wait(kSettle);
    EXPECT_FALSE(game.CanTap("settings"));
    game.Tap("bar-handle");
    EXPECT_TRUE(game.WaitForControl("settings"));
}

TEST_F(OfflineTable, TheLastCountedUndoIsFollowedByTheAdsLayer) {
    OpenOffline("klondike");
    auto& undo = *Manager()._undoPerformComponent;
    undo.IsCountable = true;
    // One undo in stock, and one to be granted anew. The first undo below spends it, so the second
    // opens the ads layer and must leave the cards as they are.
    undo.AvailableUndoCounts = undo.DefaultUndoCounts = 1;
    const std::string dealt = Layout();
    TapStock();
    TapStock();
    game.Tap("undo");
    const std::string undoneOnce = Layout();

    game.Tap("undo");
    EXPECT_TRUE(game.WaitForText("FREE UNDO COUNTS"));
    game.Tap("ads-watch");
    EXPECT_TRUE(game.WaitForText("No video is available"));
    EXPECT_FALSE(game.Shows("FREE UNDO COUNTS"));
    EXPECT_FALSE(game.CanTap("ads-watch"));
    game.Tap("ads-close");
    ASSERT_TRUE(game.WaitForControl("undo"));
    EXPECT_EQ(Layout(), undoneOnce);

    game.Tap("undo");
    EXPECT_TRUE(game.WaitForControl("ads-watch"));

    // What a reward would bring: the layer goes, and the gold arrow with it once the undos are granted again.
    const Image& arrow = *undo._undoButton->Object().GetInChildren<Image>();
    // The arrow is held by reference, so the same object is read again after the reward, when its
    // colour must be back to that of the text.
    EXPECT_EQ(arrow.GetColor(), Scenes::Theme::kAction);
    // No video can be watched here, so the reward's handler is called directly. The count goes
    // back to DefaultUndoCounts, which is 1, and that undo takes back the remaining stock move.
    Manager().OnNoAdsRewardedUser();
    undo.UpdateUndoCounts();
    ASSERT_TRUE(game.WaitForControl("undo"));
    game.Wait(0.1f);
    EXPECT_EQ(arrow.GetColor(), Scenes::Theme::kText);
    EXPECT_EQ(undo._undoAvailableCountsText->GetText(), "1");
    game.Tap("undo");
    EXPECT_EQ(Layout(), dealt);
}

}  // namespace
}  // namespace Solitaire::Testing
