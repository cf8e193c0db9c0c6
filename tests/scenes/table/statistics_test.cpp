#include <gmock/gmock.h>

#include "cardgame/statistics_controller.h"
#include "engine/ui/text.h"
#include "table_fixture.h"

namespace Solitaire::Testing {
namespace {

constexpr const char* kDrawOne = "STATISTICS_ONE_DECK_RULE";
constexpr const char* kDrawThree = "STATISTICS_THREE_DECK_RULE";

class Statistics : public TableFixture {
protected:
    StatisticsRecord Stored(const char* key) { return StatisticsRecord::Parse(game.Settings().GetString(key)).value(); }

    /// All but the time at the table, which follows the wall clock.
    std::string StoredGames(const char* key) {
        const std::string text = game.Settings().GetString(key);
        return text.substr(text.find('/') + 1);
    }
};

TEST(StatisticsRecord, ReadsOnlyTenCounts) {
    EXPECT_EQ(StatisticsRecord::Parse("/1//2/3/4/5/6/7/8/9/10/more")->Format(), "1/2/3/4/5/6/7/8/9/10");
    for (const char* text : {"", "1/2/3/4/5/6/7/8/9", "1/2/3/4/5x/6/7/8/9/10", "1/2/3/-4/5/6/7/8/9/10",
                             "99999999999999999999/2/3/4/5/6/7/8/9/10"}) {
        EXPECT_FALSE(StatisticsRecord::Parse(text)) << text;
    }
}

TEST_F(Statistics, AWinFeedsTheBestsWithTheTimePlayed) {
    game.Settings().SetString(kDrawOne, "0/100/100/1/1/90/300/300/100/70");
    StartFreeMatch();
    PlayEasyDeal();
    ASSERT_TRUE(game.WaitForControl("result-continue"));

    const int played = 60 - Manager().TimeCount();
    const StatisticsRecord record = Stored(kDrawOne);
    EXPECT_EQ(record._wonGamesAmount, 2);
    EXPECT_EQ(record._movesAmount, 90 + 76);
    EXPECT_EQ(record._averageGameTime, (100 + played) / 2);
    EXPECT_EQ(record._allScoreAmount, 300 + Manager().ScoreCount() - 10);
    EXPECT_EQ(record._bestGameTime, played);
    EXPECT_EQ(record._bestGameMoves, 70);
}

TEST_F(Statistics, ATimeOutOrAnExitIsPlayedButNotWon) {
    game.Settings().SetString(kDrawOne, "damaged");
    StartFreeMatch();
    PlayEasyDeal(2);
    game.Wait(61);
    EXPECT_EQ(StoredGames(kDrawOne), "60/60/1/0/2/0/0/0/0");

    game.Tap("result-continue");
    StartFreeMatch();
    GiveUp();
    EXPECT_EQ(StoredGames(kDrawOne), "60/30/2/0/2/0/0/0/0");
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
    const std::string drawOne = game.Settings().GetString(kDrawOne);

    const StatisticsController& statistics = *StatisticsController::Instance;
    game.Tap("settings");
    game.Tap("statistics");
    EXPECT_EQ(statistics.PlayedGamesAmountText->GetText(), "1");
    game.Tap("statistics-draw-one");
    EXPECT_TRUE(game.Shows("01:02:"));

    game.Wait(60);
    EXPECT_TRUE(game.Shows("Time is up"));
    EXPECT_EQ(statistics.PlayedGamesAmountText->GetText(), "41");
    EXPECT_EQ(game.Settings().GetString(kDrawOne), drawOne);
    EXPECT_EQ(StoredGames(kDrawThree), "60/60/1/0/1/0/0/0/0");
}

}  // namespace
}  // namespace Solitaire::Testing
