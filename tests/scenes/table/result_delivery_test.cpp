/*
 * Plays matches while the test service refuses, hangs up or answers with another token, and checks
 * when the result gets through and what the player is told meanwhile. A test starts a match, sets
 * the trouble, plays some moves of an easy deal and gives up, and then waits for an accepted
 * result within a limit in seconds. Trouble set on a path lasts until its count runs out or Heal
 * is called, so where it is set in the sequence decides which posts it meets. The tournament suite
 * carries this over two games that share an id.
 */
#include <algorithm>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "service/velquin_connect.h"
#include "support/game/lobby_steps.h"
#include "support/service/easy_deal.h"
#include "table_fixture.h"

namespace Solitaire::Testing {
namespace {

using GameScripts::VelquinConnect;
using ::testing::Each;
using ::testing::Not;
using When = TestService::When;

/// A match's result reaching the service through a connection in trouble, as a player on a bad network sees it.
class ResultDelivery : public TableFixture {
protected:
    // Counts the replies with status 200 on a path by projecting each served request to its
    // status. A request answered with 404, 500 or 503 is thus not a delivery.
    std::size_t Taken(const std::string& path) {
        const auto served = game.Service().ServedRequests(path);
        return std::ranges::count(served, 200, &TestService::Served::status);
    }
    /// Fails the test unless the service takes the result within so many seconds.
    void ExpectTheResultWithin(float seconds) {
        EXPECT_TRUE(game.WaitUntil([this] { return Taken("game/result") == 1; }, "the result", seconds));
        // Its reply reaches the game in the next frame.
        game.Wait(0.1f);
    }
};

// The result must not wait for a score to be accepted first: all score posts get a 500 here, and
// it still has to arrive within 600 seconds.
TEST_F(ResultDelivery, GoesWithinTenMinutesThoughTheServiceRefusesEveryScore) {
    StartFreeMatch();
    game.Service().Fail("game/score", 500);
    PlayEasyDeal(3);
    GiveUp();
    ExpectTheResultWithin(600);
    EXPECT_EQ(Taken("game/score"), 0u);
}

TEST_F(ResultDelivery, GoesWithinHalfAMinuteAfterABlipInPlayAndATroubledFirstTry) {
    StartFreeMatch();
    // Nine score posts are cut off and later ones go through. The ASSERT below makes sure that the
    // connection had recovered during play, with more than five scores taken, before the end is
    // tested.
    game.Service().HangUp("game/score", When::BeforeServing, 9);
    PlayEasyDeal(20);
    ASSERT_GT(Taken("game/score"), 5u);
    // Just the first try is refused with a 503, so the result has to come from a retry.
    game.Service().Fail("game/result", 503, 1);
    GiveUp();
    ExpectTheResultWithin(30);
}

TEST_F(ResultDelivery, GoesWithinSecondsOfTheServicesReturnAfterAnOutagePastTheEnd) {
    StartFreeMatch();
    PlayEasyDeal(2);
    // Every path is cut from the middle of play until three seconds after the end, about 28
    // seconds in all. The limit of 15 seconds counts from the service's return, so the pause
    // between tries must not have grown longer than that.
    game.Service().HangUp(TestService::kAnyPath);
    game.Wait(25);
    GiveUp();
    EXPECT_TRUE(game.Shows("The result is awaited"));
    game.Wait(3);
    game.Service().Heal();
    ExpectTheResultWithin(15);
    EXPECT_FALSE(game.Shows("The result is awaited"));
}

TEST_F(ResultDelivery, ThatTheServiceRefusesForGoodIsSaidToBeRefused) {
    StartFreeMatch();
    PlayEasyDeal(2);
    // A 404 is final, unlike the 500 and 503 above, which are tried again. It is set for one
    // request, so a second try would meet a working service; the single request after 60 seconds
    // shows that none was made.
    game.Service().Fail("game/result", 404, 1);
    GiveUp();
    EXPECT_TRUE(game.WaitForText("The service refused the result of this match."));
    EXPECT_FALSE(game.Shows("The result is awaited"));
    game.Wait(60);
    EXPECT_EQ(game.Service().Requests("game/result").size(), 1u);
}

/// The device's token turns into a member's while a guest plays, as after a link that reached the service unseen.
TEST_F(ResultDelivery, GoesOnlyUnderTheTokenOfTheAccountThatPlayed) {
    TestService& service = game.Service();
    ASSERT_TRUE(LogIn(game, service.RegisterMember("Wren", 500)));
    // The newest request after the login carries the member's token; dropping the 7 characters of
    // "Bearer " leaves the bare token.
    const std::string memberToken = service.Requests().back().Header("authorization").substr(7);
    game.Tap("login-logout");
    ASSERT_TRUE(game.WaitUntil([] { return !VelquinConnect::Instance()->isAMember; }, "the guest"));

    StartFreeMatch();
    // From here on, signing in by device returns the member's token. The single 401 on a score
    // then makes the game sign in again, and so the account changes in the middle of the guest's
    // match. The doubled braces are fmt's way to write literal ones.
    service.Replace("account/authenticate/device", fmt::format(R"({{"token":"{}","refreshToken":"r"}})", memberToken));
    service.Fail("game/score", 401, 1);
    PlayEasyDeal(6);
    ASSERT_TRUE(game.WaitUntil([] { return VelquinConnect::Instance()->isAMember; }, "the member's token"));
    GiveUp();
    game.Wait(60);
    std::vector<std::string> tokens;
    for (const std::string path : {"game/score", "game/result"}) {
        for (const auto& request : service.Requests(path)) tokens.push_back(request.Header("authorization"));
    }
    // Neither a score nor the result may go out under the member's token, so after a minute the
    // result is still held back and the player still sees it awaited.
    EXPECT_THAT(tokens, Each(Not("Bearer " + memberToken)));
    EXPECT_EQ(Taken("game/result"), 0u);
    EXPECT_TRUE(game.Shows("The result is awaited"));

    // The device's own reply has to be restored before the logout, since the logout brings the
    // guest back by it. With the guest's token in use again, the held result can go.
    service.Heal("account/authenticate/device");
    game.Tap("result-continue");
    ASSERT_TRUE(ReachLobby(game));
    game.Tap("login-logout");
    ExpectTheResultWithin(30);
    const auto refused = service.ServedRequests("game/score");
    EXPECT_TRUE(std::ranges::none_of(refused, [](const auto& served) { return served.status == 404; }));
}

// NameOf uses these values as indexes, so their order must match its list of names.
enum class SecondGame { KilledInPlay, NeverPlayed, Ended };

/// Two games of the week's tournament, which share the tournament's id at the service, the first ended while its
/// posts fail.
struct TournamentGames : ResultDelivery, ::testing::WithParamInterface<SecondGame> {
    void Follow(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            game.Tap(control);
            // Gives the screen a moment to change before the next control is looked for.
            game.Wait(0.3f);
        }
    }
    /// From home, with the match's posts hung up, to its end.
    int PlayInAnOutage(std::size_t moves) {
        // The deal is prepared before the game is sought, and the posts are cut off after the
        // table has opened, so the search itself works normally. The score is read before giving
        // up, while the table still holds it.
        game.Service().PrepareDeal(kEasyDeal);
        Follow({"open-tournament", "tournament-play"});
        // An EXPECT and not an ASSERT, because gtest's ASSERT macros return without a value and do
        // not compile in a function that returns int.
        EXPECT_TRUE(game.WaitForControl("exit"));
        for (const char* path : {"game/score", "game/result"}) game.Service().HangUp(path);
        PlayEasyDeal(moves);
        const int score = Manager().ScoreCount();
        GiveUp();
        return score;
    }
};

TEST_P(TournamentGames, EachGoOnTheirOwnLastScoreThoughTheyShareAnId) {
    TestService& service = game.Service();
    ASSERT_TRUE(LogIn(game, service.RegisterMember("Wren", 5000)));
    const int first = PlayInAnOutage(3);
    game.Tap("result-continue");
    ASSERT_TRUE(ReachLobby(game));

    // The next game would have the same id, so it waits.
    Follow({"open-tournament", "tournament-play"});
    EXPECT_TRUE(game.WaitForText("Your last tournament game is still being sent"));
    // Still one search, the first game's: the second attempt is stopped before it reaches the
    // service.
    EXPECT_EQ(service.Requests("vqtournament/game/find").size(), 1u);
    service.Heal();
    ASSERT_TRUE(game.WaitUntil([this] { return Taken("game/result") == 1; }, "the first result", 320));
    Follow({"search-back"});

    // Stays 0 unless the second game is ended properly. For the two killed games the expected
    // total is therefore the first score alone, though both still count as played.
    int second = 0;
    switch (GetParam()) {
        case SecondGame::KilledInPlay:
        case SecondGame::NeverPlayed:
            service.PrepareDeal(kEasyDeal);
            Follow({"open-tournament", "tournament-play"});
            ASSERT_TRUE(game.WaitForControl("exit"));
            // The one difference between the two killed games: two moves made before the kill, or
            // none.
            if (GetParam() == SecondGame::KilledInPlay) PlayEasyDeal(2);
            game.Kill();
            game.Start();
            break;
        case SecondGame::Ended:
            second = PlayInAnOutage(5);
            game.Wait(3);
            service.Heal();
            ExpectTheResultWithin(15);
            game.Tap("result-continue");
            break;
    }
    ASSERT_TRUE(ReachLobby(game));
    // A result served with any other status fails the test here, even if the totals below come out
    // right.
    for (const auto& served : service.ServedRequests("game/result")) EXPECT_EQ(served.status, 200);
    Follow({"open-tournament"});
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({std::string("2"), std::to_string(first + second)}))
        << "both games played, each scored as its table";
}

std::string NameOf(const ::testing::TestParamInfo<SecondGame>& info) {
    constexpr const char* kNames[] = {"KilledInPlay", "NeverPlayed", "Ended"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, TournamentGames,
                         ::testing::Values(SecondGame::KilledInPlay, SecondGame::NeverPlayed, SecondGame::Ended),
                         NameOf);

}  // namespace
}  // namespace Solitaire::Testing
