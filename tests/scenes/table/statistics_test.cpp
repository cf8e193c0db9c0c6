/*
 * Checks the record of offline games that is kept in the settings as numbers between slashes, and
 * the figures that the statistics window works out from it. Parsing is tested alone; wins and
 * averages start from a continued game with chosen piles and clock; the remaining tests play from
 * home through TableFixture. Most comparisons leave out the first number, the time at the table. A
 * record is seeded before its table opens, so that the table starts counting from it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "cardgame/statistics_controller.h"
#include "engine/ui/text.h"
#include "support/game/test_table.h"
#include "table_fixture.h"

namespace Solitaire::Testing {
namespace {

// Klondike keeps one record for each draw rule. Opening its table deals under the first of them.
constexpr const char* kDrawOne = "STATISTICS_ONE_DECK_RULE";
constexpr const char* kDrawThree = "STATISTICS_THREE_DECK_RULE";

/// All but the time at the table, which follows the wall clock.
std::string StoredGames(TestGame& game, const char* key) {
    // Drops the first number and its slash: "0/100/100" becomes "100/100". With no slash, npos + 1
    // wraps to 0 and the whole text comes back.
    const std::string text = game.Settings().GetString(key);
    return text.substr(text.find('/') + 1);
}

class Statistics : public TableFixture {
protected:
    // The member hides the free function of the same name, so the call has to be qualified.
    std::string StoredGames(const char* key) { return Testing::StoredGames(game, key); }
};

TEST(StatisticsRecord, ReadsTenCountsAndTheTimedGamesWhereKept) {
    // Empty parts between slashes are skipped, and a tail that is no number is dropped after the
    // tenth count.
    EXPECT_EQ(StatisticsRecord::Parse("/1//2/3/4/5/6/7/8/9/10/more")->Format(), "1/2/3/4/5/6/7/8/9/10");
    // An eleventh count, the number of timed games, is kept; a twelfth is not.
    EXPECT_EQ(StatisticsRecord::Parse("1/2/3/4/5/6/7/8/9/10/11/12")->Format(), "1/2/3/4/5/6/7/8/9/10/11");
    // One bad count spoils the whole record: too few of them, a letter, a minus sign, or a number
    // beyond 64 bits.
    for (const char* text : {"", "1/2/3/4/5/6/7/8/9", "1/2/3/4/5x/6/7/8/9/10", "1/2/3/-4/5/6/7/8/9/10",
                             "99999999999999999999/2/3/4/5/6/7/8/9/10"}) {
        EXPECT_FALSE(StatisticsRecord::Parse(text)) << text;
    }
}

/// Two games dealt, one of them won in 100 s and 70 moves; 90 moves and 300 points in all.
constexpr const char* kOneWin = "0/100/100/2/1/90/300/300/100/70/1";

/// A game of 45 minutes, 50 s and 80 steps in, which the move of the last card home wins.
struct Win {
    const char* name;
    Variant variant;
    std::map<int, std::string> piles;
    // Indices of the piles that the winning move goes between.
    int from, to;
    // The total after the win, with the 100 points that the game is continued with.
    int score;
    const char* record;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
    // struct's bytes.
    friend void PrintTo(const Win& win, std::ostream* out) { *out << win.name; }
};

// Moving pile 4 onto pile 3 puts the last king home and completes the fourth suit.
const std::map<int, std::string> kAllButTheKingOfDiamonds{
    {0, "AS-KS"}, {1, "AH-KH"}, {2, "AC-KC"}, {3, "AD-QD"}, {4, "KD"}};

std::map<int, std::string> AllButTheAceOfTheLastRun() {
    // The ace on pile 9 completes the run on pile 8. With the seven full runs below that makes
    // eight, or 104 cards.
    std::map<int, std::string> piles{{8, "KS-2S"}, {9, "AS"}};
    for (int foundation = 0; foundation < 7; ++foundation) piles[foundation] = "AS-KS";
    return piles;
}

class AWin : public ::testing::TestWithParam<Win> {};

TEST_P(AWin, RecordsTheScoreThatItsWindowShows) {
    const Win& win = GetParam();
    TestTable game;
    game.Settings().SetString(win.record, kOneWin);
    // The time is what remains on the clock: 45 × 60 − 50 = 2650 s, so the win is recorded as
    // taking 50 s.
    game.Continue({.variant = win.variant, .piles = win.piles, .score = 100, .steps = 80, .time = 45 * 60 - 50});
    game.Move(win.from, win.to);
    ASSERT_TRUE(game.WaitForControl("result-continue"));

    EXPECT_EQ(Kestrune::Controller::GameManager::Instance()->_scoreWinLabel->GetText(), std::to_string(win.score));
    EXPECT_EQ(game.Settings().GetInt("WinBestScore"), win.score);
    // From kOneWin: time 100 + 50 = 150, average 150 / 2 = 75, still 2 games dealt because a
    // continued one is not counted again, 2 wins, 90 + 1 moves. A score of 110 makes the sum 410
    // and the average 205; 103 makes 403 and, in whole numbers, 201. The best time falls to 50,
    // the best of 70 moves stands against 81, and 2 games are timed.
    EXPECT_EQ(StoredGames(game, win.record),
              fmt::format("150/75/2/2/91/{}/{}/50/70/2", 300 + win.score, (300 + win.score) / 2));
}

// The last card home earns 10 points in klondike and 3 in the other two, on top of the starting
// 100.
INSTANTIATE_TEST_SUITE_P(
    , AWin,
    ::testing::Values(Win{"Klondike", Variant::Klondike, kAllButTheKingOfDiamonds, 4, 3, 110, kDrawOne},
                      Win{"FreeCell", Variant::Freecell, kAllButTheKingOfDiamonds, 4, 3, 103, "STATISTICS_FREECELL"},
                      Win{"Spider", Variant::Spider, AllButTheAceOfTheLastRun(), 9, 8, 103, "STATISTICS_SPIDER"}),
    [](const auto& test) { return test.param.name; });

TEST(AverageTime, IsOfTheGamesThatHaveEndedAndStartsAgainWhereTheyWereNotCounted) {
    // The second record has ten counts, so nothing tells how many games its 500 s belong to, and
    // its average has to start afresh. The last column is the games dealt plus the new one: 1 + 1
    // and 5 + 1.
    const struct {
        const char *name, *record, *played;
    } records[] = {
        {"counted", "0/0/0/1/0/0/0/0/0/0/0", "2"},
        {"uncounted", "0/500/0/5/0/0/0/0/0/0", "6"},
    };
    for (const auto& [name, record, played] : records) {
        TestTable game;
        game.Settings().SetString("STATISTICS_FREECELL", record);
        game.Continue({.variant = Variant::Freecell, .piles = kAllButTheKingOfDiamonds, .time = 45 * 60 - 66});
        const StatisticsController& statistics = *StatisticsController::Instance;
        // No game has been timed yet, so there is a dash, even with 500 s in the record.
        EXPECT_EQ(statistics.AverageGameTimeText->GetText(), "–") << name;

        game.Move(4, 3);
        ASSERT_TRUE(game.WaitForControl("result-continue"));
        game.Tap("result-new-game");
        game.Wait(1);
        EXPECT_EQ(statistics.PlayedGamesAmountText->GetText(), played) << name;
        // One timed game of 66 s; the earlier 500 s are left out.
        EXPECT_EQ(statistics.AverageGameTimeText->GetText(), "00:01:06") << name;

        game.Tap("exit");
        game.Tap("exit-yes");
        ASSERT_TRUE(game.WaitForControl("result-continue"));
        // A second timed game that adds no time brings the average to 66 / 2 = 33 s.
        EXPECT_EQ(statistics.AverageGameTimeText->GetText(), "00:00:33") << name << ", a game ended with no move";
    }
}

TEST_F(Statistics, ATimeOutOrAnExitIsPlayedButNotWonAndSetsNoBest) {
    // A record that cannot be parsed counts as an empty one.
    game.Settings().SetString(kDrawOne, "damaged");
    OpenOffline("klondike");
    // In minutes, and in force from the next deal, so the 61 s waited below run that game out.
    Manager().gameTime = 1;
    game.Tap("new-game");
    game.Tap("new-game-random");
    game.Wait(kSettle);
    TapStock();
    TapStock();
    game.Wait(61);
    ASSERT_TRUE(game.Shows("Time is up"));
    // Two games are dealt, the opening one and the new one, but just the second is timed: 60 s,
    // average 60, no win, 2 moves from the stock.
    EXPECT_EQ(StoredGames(kDrawOne), "60/60/2/0/2/0/0/0/0/1");

    game.Tap("result-new-game");
    game.Wait(kSettle);
    GiveUp();
    // The game given up adds a deal and a timed game without time, so the average is 60 / 2 = 30.
    EXPECT_EQ(StoredGames(kDrawOne), "60/30/3/0/2/0/0/0/0/2");
    const StatisticsController& statistics = *StatisticsController::Instance;
    for (const auto& figure :
         {statistics.AverageScoreAmountText, statistics.BestGameTimeText, statistics.BestGameMovesText}) {
        // These three figures need a win, so ended games alone leave them at a dash.
        EXPECT_EQ(figure->GetText(), "–");
    }
}

TEST_F(Statistics, AreNotCountedAtAMatch) {
    game.Settings().SetString(kDrawOne, kOneWin);
    StartFreeMatch();
    PlayEasyDeal();
    ASSERT_TRUE(game.WaitForControl("result-continue"));
    game.Wait(2);
    // The whole text is compared, so not even the time at the table may grow.
    EXPECT_EQ(game.Settings().GetString(kDrawOne), kOneWin);
}

TEST_F(Statistics, CountAGameOnceHoweverOftenItIsLeftAndContinued) {
    OpenOffline("klondike");
    TapStock();
    game.Wait(kSettle);
    for (int trip = 0; trip < 2; ++trip) {
        game.Restart();
        OpenOffline("klondike");
        game.Tap("continue-yes");
        game.Wait(kSettle);
        // One deal and one move, as before the restart: continuing adds neither.
        EXPECT_EQ(StoredGames(kDrawOne), "0/0/1/0/1/0/0/0/0/0") << "trip " << trip;
    }
    game.Tap("new-game");
    game.Tap("new-game-random");
    game.Wait(kSettle);
    // A new deal does add one, while the move count stays.
    EXPECT_EQ(StoredGames(kDrawOne), "0/0/2/0/1/0/0/0/0/0");
}

TEST_F(Statistics, ShowEachRulesAveragesFromItsSumsAndADashWhereNoGameHasEnded) {
    // Won once for 537 points, with the average that a win left unworked, and three games timed.
    game.Settings().SetString(kDrawOne, "0/300/0/2/1/10/537/0/300/10/3");
    OpenOffline("klondike");
    game.Tap("new-game");
    game.Tap("draw-three");
    game.Tap("new-game-random");
    game.Wait(kSettle);
    game.Tap("settings");
    game.Tap("statistics");
    const StatisticsController& statistics = *StatisticsController::Instance;
    // The window opens at the rule in play, draw three, for which no game has ended.
    EXPECT_EQ(statistics.AverageGameTimeText->GetText(), "–");
    EXPECT_EQ(statistics.AverageScoreAmountText->GetText(), "–");

    game.Tap("statistics-draw-one");
    // Worked out from the sums: 300 s over 3 timed games is 100 s. The score is divided by the 1
    // win instead, giving 537, and the zeros stored as averages are ignored.
    EXPECT_EQ(statistics.AverageGameTimeText->GetText(), "00:01:40");
    EXPECT_EQ(statistics.AverageScoreAmountText->GetText(), "537");
}

TEST_F(Statistics, GoToTheRuleBeingPlayedWhicheverIsOnShow) {
    game.Settings().SetString(kDrawOne, "3725/0/0/40/0/500/0/0/0/0");
    OpenOffline("klondike");
    Manager().gameTime = 1;
    game.Tap("new-game");
    game.Tap("draw-three");
    game.Tap("new-game-random");
    game.Wait(kSettle);
    TapStock();
    // Taken after the move under draw three, to show later that nothing more went into this
    // record.
    const std::string drawOne = game.Settings().GetString(kDrawOne);

    const StatisticsController& statistics = *StatisticsController::Instance;
    game.Tap("settings");
    game.Tap("statistics");
    EXPECT_EQ(statistics.PlayedGamesAmountText->GetText(), "1");
    game.Tap("statistics-draw-one");
    // The first number, 3725 s, is 1 h 2 min 5 s. The seconds are left open because the clock adds
    // to them.
    EXPECT_TRUE(game.Shows("01:02:"));

    game.Wait(60);
    EXPECT_TRUE(game.Shows("Time is up"));
    // The 40 stored games and the one dealt on opening the table. The timeout goes to draw three
    // although draw one is on show.
    EXPECT_EQ(statistics.PlayedGamesAmountText->GetText(), "41");
    EXPECT_EQ(game.Settings().GetString(kDrawOne), drawOne);
    EXPECT_EQ(StoredGames(kDrawThree), "60/60/1/0/1/0/0/0/0/1");
}

}  // namespace
}  // namespace Solitaire::Testing
