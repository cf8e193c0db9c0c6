/*
 * Follows two members, Ada and Ben, from a friend request through a challenge and two rematches,
 * with their balances in cents checked as stakes are taken and prizes paid. Each plays in a game
 * of their own and both share one service, so what one does can reach the other only through it.
 * HandOver stops one game before starting the other, and the later steps rest on the matches and
 * balances left by the earlier ones.
 */
#include <gmock/gmock.h>

#include "support/game/lobby_steps.h"
#include "support/game/test_table.h"
#include "support/service/easy_deal.h"

namespace Solitaire::Testing {
namespace {

using ::testing::IsSupersetOf;

/// One game runs at a time, so the two take turns at one service.
class TwoPlayers : public ::testing::Test {
protected:
    static void HandOver(TestGame& from, TestGame& to) {
        from.Stop();
        to.Start();
        ASSERT_TRUE(ReachLobby(to));
    }

    static void Go(TestGame& game, const std::vector<std::string>& controls) {
        for (const std::string& control : controls) game.Tap(control);
        game.Wait(0.5f);
    }

    /// Plays so many cards of the easy deal and ends the match. Returns the table as it was dealt.
    static std::vector<std::string> Play(TestTable& game, std::size_t cards) {
        if (!game.WaitForScene(kMatchScene)) return {};
        game.Wait(2);
        if (game.CanTap("tutorial-close")) game.CloseWindow("tutorial-close");
        const std::vector<std::string> dealt = game.Piles();
        const std::vector<EasyMove> moves = EasyDealMoves();
        // `cards` must not exceed the number of moves in the easy deal, as nothing here checks the
        // index.
        for (std::size_t i = 0; i < cards; ++i) game.Move(moves[i].from, moves[i].index, moves[i].to);
        EndMatch(game);
        game.Wait(2);
        return dealt;
    }

    void ExpectBalances(int adaCents, int benCents) {
        EXPECT_EQ(service.Balance("Ada"), adaCents);
        EXPECT_EQ(service.Balance("Ben"), benCents);
    }

    // Declared before the two games, which are built with it and destroyed before it.
    TestService service;
    TestTable ada{service, {.start = false}}, ben{service, {.start = false}};
};

TEST_F(TwoPlayers, BecomeFriendsPlayAChallengeAndThenARematch) {
    ASSERT_TRUE(StartAsNewMember(ben, "Ben", 2000));
    ben.Stop();
    ASSERT_TRUE(StartAsNewMember(ada, "Ada", 1000));
    Go(ada, {"open-friends", "friends-add-first"});
    ada.Fill("add-friend-name", "Ben");
    Go(ada, {"add-friend-send"});
    EXPECT_TRUE(ada.Shows("Friend Request Sent Successfully.."));

    HandOver(ada, ben);
    Go(ben, {"open-friends", "request-accept-0"});

    HandOver(ben, ada);
    // Has to come before the match is started, since Play makes the moves of this deal.
    service.PrepareDeal(kEasyDeal);
    Go(ada, {"open-friends", "friend-challenge-0", "tier-2-play"});
    const std::vector<std::string> deal = Play(ada, 3);
    EXPECT_TRUE(ada.Shows("Opponent still Playing"));
    // Ada's stake of 5.00 is taken at once, while Ben pays only on accepting.
    ExpectBalances(500, 2000);

    HandOver(ada, ben);
    Go(ben, {"open-challenges"});
    EXPECT_THAT(ben.Texts(), IsSupersetOf({"Ada", "5.00", "9.00"}));
    Go(ben, {"challenge-accept-0"});
    // Ben must be dealt the same table as Ada. He plays one card to her three and loses by 10 to
    // 35.
    EXPECT_EQ(Play(ben, 1), deal);
    EXPECT_THAT(ben.Texts(), IsSupersetOf({"Ada", "35", "Ben", "10"}));
    // Ben's stake leaves him 1500, and the prize of 9.00 lifts Ada from 500 to 1400.
    ExpectBalances(1400, 1500);

    // Ben, who accepted, asks for the rematch, and at another stake.
    ben.Tap("result-rematch");
    ASSERT_TRUE(ReachLobby(ben));
    ASSERT_EQ(ben.Slide(), "playformoney");
    service.PrepareDeal(kEasyDeal);
    Go(ben, {"tier-1-play"});
    Play(ben, 2);
    // The rematch is for 1.00, so Ben alone goes down by 100 for now.
    ExpectBalances(1400, 1400);

    HandOver(ben, ada);
    ASSERT_EQ(ada.Slide(), "notifications");
    Go(ada, {"results-reveal"});
    EXPECT_THAT(ada.Texts(), IsSupersetOf({"WON", "Ben", "35", "10", "9.00"}));
    Go(ada, {"allresults-done"});
    EXPECT_TRUE(ada.Shows("14.00"));
    Go(ada, {"footer-history"});
    EXPECT_THAT(ada.Texts(), IsSupersetOf({"WON", "Ben", "35", "10"}));
    Go(ada, {"footer-home", "open-friends", "friend-record-0", "record-tab-finished"});
    // The record counts the one finished match, not the rematch that still waits for her.
    EXPECT_THAT(ada.Texts(), IsSupersetOf({"Ben", "100.00%", "WIN", "35", "10"}));
    Go(ada, {"record-tab-waiting", "record-accept-0"});
    Play(ada, 0);
    // Ada's stake leaves 1300. She plays no card to Ben's two, so the 1.80 is his: 1400 + 180 =
    // 1580.
    ExpectBalances(1300, 1580);

    // Ben learns that he has won, and the result's own rematch button challenges Ada once more.
    HandOver(ada, ben);
    ASSERT_EQ(ben.Slide(), "notifications");
    Go(ben, {"result-view-0", "single-rematch", "tier-3-play"});
    ASSERT_TRUE(ben.WaitForScene(kMatchScene));
    // The third tier takes 10.00 from Ben, and Ada's rejection afterwards gives it back in full.
    ExpectBalances(1300, 580);
    HandOver(ben, ada);
    Go(ada, {"open-challenges", "challenge-reject-0"});
    ExpectBalances(1300, 1580);
}

}  // namespace
}  // namespace Solitaire::Testing
