/*
 * Plays through the slide that shows finished matches and checks it from two sides: the texts and
 * the slide the player ends up on, and the request bodies that reach the service. The service's
 * replies are fixed before the step that fetches them, and taps then go through the fixture's
 * Follow. As those replies don't change when results are marked as shown, any result that stays
 * away does so because the game remembers it.
 */
#include "account_fixture.h"

namespace Solitaire::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr char kReport[] = "game/notifications";

class NotificationsTest : public AccountFixture {
protected:
    /// The service goes on reporting these, whatever it is told.
    void ReportThreeResults() {
        // One win (30 to 20), one draw (11 to 11) and one loss (5 to 9), so the rows 0, 1 and 2
        // lead to three different banners.
        service.Replace(kReport,
                        List("game", {Game("Ann", 30, 20, "0"), Game("Bo", 11, 11, "2"), Game("Cy", 5, 9, "?")}));
        service.Replace("game/shown", "{}");
        service.Replace("game/shownall", "{}");
    }
};

TEST_F(NotificationsTest, UnseenResultsComeUpOnceAndLeaveTheBadgesOnHome) {
    ASSERT_TRUE(StartAs(game, "Demo"));
    ASSERT_TRUE(game.WaitForSlide("notifications"));
    Follow({"results-reveal"});
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"MATCHES", "2", "WON", "1", "402", "318", "9.00", "LOST"}));
    Follow({"allresults-done"});
    EXPECT_EQ(game.Slide(), "home");
    // Closing the results must not clear the badges, so two texts reading 2 are still on home.
    EXPECT_EQ(Count("2"), 2);
    EXPECT_EQ(Bodies("game/shownall").size(), 1u);

    game.Restart();
    ASSERT_TRUE(ReachLobby(game));
    EXPECT_EQ(game.Slide(), "home");
}

TEST_F(NotificationsTest, LeavingTheLobbyByTheBackKeyMarksThemShownToo) {
    ASSERT_TRUE(StartAs(game, "Demo"));
    ASSERT_TRUE(game.WaitForSlide("notifications"));
    game.Press(Key::Back);
    ASSERT_TRUE(game.WaitForControl("start"));
    EXPECT_EQ(Bodies("game/shownall").size(), 1u);

    game.Tap("start");
    ASSERT_TRUE(ReachLobby(game));
    // Gives a late results slide time to open before home is checked.
    game.Wait(1);
    EXPECT_EQ(game.Slide(), "home");
}

TEST_F(NotificationsTest, EachResultHasItsOwnBannerAndPrize) {
    ReportThreeResults();
    StartAsMember();
    // Reads the texts before going back, because the next row can be tapped only from the list.
    const auto view = [this](std::string_view row) {
        Follow({row});
        const std::vector<std::string> texts = game.Texts();
        Follow({"singleresult-back"});
        return texts;
    };
    // Ann's game with "0" reads Free match, Bo's with "2" reads Prize 9.00, and Cy's lost game
    // with "?" names no prize.
    EXPECT_THAT(view("result-view-0"), ElementsAre("Result", "You won!", "WON", "2031-05-06", "Robin", "30", "Ann",
                                                   "20", "Free match", "Rematch", "Continue"));
    EXPECT_THAT(view("result-view-1"), ElementsAre("Result", "DRAW", "2031-05-06", "Robin", "11", "Bo", "11", "Prize",
                                                   "9.00", "Rematch", "Continue"));
    EXPECT_THAT(view("result-view-2"), ElementsAre("Result", "Not this time", "LOST", "2031-05-06", "Robin", "5", "Cy",
                                                   "9", "Rematch", "Continue"));
    EXPECT_THAT(Bodies("game/shown"), ElementsAre(R"({"gameId":"Ann"})", R"({"gameId":"Bo"})", R"({"gameId":"Cy"})"));
}

TEST_F(NotificationsTest, ClosingMarksAllShownAndAStaleReportDoesNotBringThemBack) {
    ReportThreeResults();
    StartAsMember();
    // The detour through help brings the player home again while the service still reports the
    // three results.
    Follow({"notifications-back", "footer-help", "footer-home"});
    EXPECT_EQ(game.Slide(), "home");
    EXPECT_THAT(Bodies("game/shownall"), ElementsAre(R"({"gameId":["Ann","Bo","Cy"]})"));
}

TEST_F(NotificationsTest, OnlyTheReplyToTheLatestTapOpensAResult) {
    ReportThreeResults();
    StartAsMember();
    // The failure is used up by the first tap, which must leave the player on the list.
    service.Fail("game/shown", 500, 1);
    Follow({"result-view-0"});
    EXPECT_EQ(game.Slide(), "notifications");

    // The reply to the tap on row 0 is held back until row 2 has been tapped too. When it arrives
    // late it must not put Ann's result in place of Cy's.
    const auto release = HoldNext("game/shown", "{}");
    Follow({"result-view-0", "result-view-2"});
    release();
    EXPECT_EQ(game.Slide(), "singleresult");
    EXPECT_EQ(Count("Cy"), 1);
}

TEST_F(NotificationsTest, ResultsWaitUntilThePlayerIsHome) {
    StartAsMember();
    Follow({"footer-help"});
    ReportThreeResults();
    // The reply is still on its way when the player goes on to the shop. Its arrival must not pull
    // them out of there; the results come up on the next visit to home.
    const auto release = HoldNext(kReport, List("game", {Game("Ann", 2, 1)}));
    Follow({"footer-home", "footer-shop"});
    release();
    EXPECT_EQ(game.Slide(), "shop");
    game.Tap("footer-home");
    ASSERT_TRUE(game.WaitForSlide("notifications"));
}

TEST_F(NotificationsTest, RematchChallengesThatResultsOpponent) {
    ReportThreeResults();
    StartAsMember();
    // Rows count from 0, so result-rematch-1 belongs to Bo and the challenge has to carry id-Bo.
    Follow({"results-reveal", "result-rematch-1", "tier-1-play"});
    EXPECT_THAT(Bodies("friends/challenge"), ElementsAre(HasSubstr(R"("friend_id":"id-Bo")")));
}

}  // namespace
}  // namespace Solitaire::Testing
