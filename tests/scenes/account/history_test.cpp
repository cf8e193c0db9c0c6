#include "account_fixture.h"

namespace Solitaire::Testing {
namespace {

using ::testing::ElementsAre;

constexpr char kHistory[] = "game/history";
constexpr char kBoard[] = "vqtournament/game/leaderboard";

class HistoryTest : public AccountFixture {
protected:
    /// The next request gets ten games, against "<letter>0" to "<letter>9".
    void ServePage(char letter) {
        std::vector<std::string> games;
        for (int i = 0; i < 10; ++i) games.push_back(Game(fmt::format("{}{}", letter, i), 2, 1));
        service.Replace(kHistory, List("game", games), 200, 1);
    }

    static std::string Page(int page) { return fmt::format(R"({{"start_record":{}}})", page); }
};

TEST_F(HistoryTest, RowsShowOutcomeStakeScoresAndDetails) {
    service.Replace(kHistory,
                    List("game", {Game("Ann", 384, 297, "1"), Game("Bo", 251, 251, "2", 1), Game("Cy", 188, 402, "0"),
                                  Game("Di", 310, 310, "3"), Game("Ed", 9, 8, "weekly")}));
    StartAsMember();
    Follow({"footer-history"});
    EXPECT_THAT(game.Texts(), ElementsAre("Game history",                                                      //
                                          "WON", "$ 1", "384", ":", "297", "vs", "Ann", "View details",        //
                                          "WAITING", "$ 5", "251", ":", "\u2013", "vs", "Bo", "View details",  //
                                          "LOST", "Free", "188", ":", "402", "vs", "Cy", "View details",       //
                                          "DRAW", "$ 10", "310", ":", "310", "vs", "Di", "View details",       //
                                          "WON", "9", ":", "8", "vs", "Ed", "View details",                    //
                                          "History"));
    Follow({"history-details-2"});
    EXPECT_EQ(Count("2031-05-06"), 1);
    EXPECT_EQ(Count("Hide details"), 1);
    Follow({"history-details-2"});
    EXPECT_EQ(Count("2031-05-06"), 0);
}

TEST_F(HistoryTest, PagesUntilAnEmptyOneRetriesAFailedOneAndStartsAfreshWhenReopened) {
    StartAsMember();
    ServePage('a');
    Follow({"footer-history"});

    service.Fail(kHistory, 500, 1);
    PullPastEnd();
    EXPECT_TRUE(game.CanTap("history-retry"));
    ServePage('b');
    game.Drag({0, -1000}, {0, 600});
    game.Wait(0.1f);
    EXPECT_TRUE(game.WaitForText("b1"));

    game.Wait(2);
    PullPastEnd();
    PullPastEnd();
    EXPECT_TRUE(game.Shows("b9"));
    EXPECT_TRUE(game.Shows("That is all for now"));

    ServePage('c');
    Follow({"history-back", "footer-history"});
    EXPECT_TRUE(game.Shows("c0"));
    EXPECT_THAT(Bodies(kHistory), ElementsAre(Page(0), Page(1), Page(1), Page(2), Page(0)));
    PullPastEnd();
    EXPECT_TRUE(game.CanTap("history-details-9"));
    EXPECT_TRUE(game.Shows("c9"));
}

TEST_F(HistoryTest, AGuestNeverSeesTheGamesOfTheMemberWhoLoggedOut) {
    StartAsMember();
    ServePage('a');
    Follow({"footer-history", "footer-settings", "settings-login"});
    service.Fail(kHistory);
    Follow({"footer-history"});
    EXPECT_EQ(Count("a0"), 0);
}

TEST_F(HistoryTest, TheLeaderboardIsNumberedAndReplacedByEachReload) {
    StartAsMember();
    Follow({"open-tournament", "open-leaderboard"});
    EXPECT_GT(Count("points"), 3);

    service.Replace(kBoard, R"({"player":[{"player_name":"Ann","score":90},{"player_name":"Bo","score":70}]})");
    PullPastEnd();
    EXPECT_THAT(game.Texts(), ElementsAre("Leaderboard", "1", "Ann", "90", "points", "2", "Bo", "70", "points"));

    service.Replace(kBoard, R"({"player":[]})");
    game.Drag({0, -1000}, {0, 600});
    game.Wait(1);
    EXPECT_EQ(Count("Ann"), 1);
    EXPECT_EQ(service.Requests(kBoard).size(), 3u);
    Follow({"leaderboard-back", "open-leaderboard"});
    EXPECT_TRUE(game.Shows("Nobody has played yet"));
}

}  // namespace
}  // namespace Solitaire::Testing
