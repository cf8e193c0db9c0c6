/*
 * Follows a member's balance through paid matches, the weekly tournament and the score to beat.
 * Each test makes its own service, sets the opponent's score or the clock by hand, plays through a
 * device and then compares the balance. Amounts are charged when a game is found and paid when it
 * is settled, either by a posted result or by the passing of time.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "support/service/test_service.h"

namespace Solitaire::LocalService {
namespace {

using Testing::TestService;

TEST(LocalServiceMoney, APaidMatchChargesAndPaysOnce) {
    const struct {
        int score;
        // The entry is 500. Against 200, a score of 201 wins 900 (500 + 900 = 1400), an equal
        // score gets the entry back (1000), and 199 gets nothing (500).
        int balance;
    } cases[] = {{201, 1400}, {200, 1000}, {199, 500}};
    for (const auto& [score, balance] : cases) {
        TestService service;
        const Device ann = Device::OfMember(service, "Ann", 1000);
        service.PrepareOpponentScore(200);
        const Json id = ann.Get("game/find/paid/2")["game_id"];
        EXPECT_EQ(service.Balance("Ann"), 500);
        // Another device learns nothing of Ann's match, not even that it exists: it gets 404.
        EXPECT_EQ(Device(service, "stranger").StatusOfPost("game/result", {{"gameId", id}}), 404);

        const Json result = ann.Play(id, score);
        EXPECT_EQ(ann.StatusOfPost("game/score", {{"gameId", id}, {"score", 600}}), 409);
        // A repeated result gets the first reply again although it now claims 3 stars. Neither the
        // balance nor the star count, still 1, is touched a second time.
        EXPECT_EQ(ann.Post("game/result", {{"gameId", id}, {"stars", 3}}), result);
        EXPECT_EQ(service.Balance("Ann"), balance) << score;
        EXPECT_EQ(ann.Get("account/financials")["stars"], 1);
    }
}

TEST(LocalServiceMoney, AShortBalanceStartsNothing) {
    TestService service;
    const Device ann = Device::OfMember(service, "Ann", 99);
    // A lack of money is no HTTP error: the service answers 200 and puts a word where the id would
    // be. Here 99 is one short of the entry of 100.
    EXPECT_EQ(ann.Get("game/find/paid/1")["game_id"], "nocoins");
    EXPECT_EQ(ann.Get("vqtournament/game/find")["tournamentId"], "nocoins");
    EXPECT_EQ(ann.Get("vqtournament/beatthescore/game/find")["game_id"], "nocoins");
    EXPECT_EQ(service.Balance("Ann"), 99);
}

TEST(LocalServiceMoney, AnAbandonedMatchEndsWithItsLastScore) {
    TestService service;
    Device ann = Device::OfMember(service, "Ann", 100);
    service.PrepareOpponentScore(10);
    ann.Post("game/score", {{"gameId", ann.Get("game/find/paid/1")["game_id"]}, {"score", 15}});
    // No result is ever posted. When the lifetime has passed, the match is settled with the last
    // score, 15 against 10: 100 - 100 + 180 = 180.
    service.AdvanceClock(kMatchLifetime);
    EXPECT_EQ(service.Balance("Ann"), 180);
    // A new token is fetched after the jump of the clock, so the next request does not depend on
    // one from before it.
    ann.Authenticate();
    EXPECT_EQ(ann.Get("game/notifications")["game"].size(), 1u);
}

TEST(LocalServiceMoney, AMatchPaidForButNeverPlayedIsInTheHistoryUntilItIsSettled) {
    TestService service;
    Device ann = Device::OfMember(service, "Ann", 100);
    service.PrepareOpponentScore(10);
    const Json id = ann.Get("game/find/paid/1")["game_id"];
    const auto onlyRow = [&] {
        const Json rows = ann.Post("game/history", {{"start_record", 0}})["game"];
        EXPECT_EQ(rows.size(), 1u);
        // EXPECT_EQ does not stop the test, so an empty list must be caught here before rows[0] is
        // read.
        return rows.empty() ? Json() : rows[0];
    };
    Json row = onlyRow();
    EXPECT_EQ(row["game_id"], id);
    EXPECT_EQ(row["game_type"], "1");
    EXPECT_EQ(row["opponent_playing"], 1);

    service.AdvanceClock(kMatchLifetime);
    ann.Authenticate();
    row = onlyRow();
    EXPECT_EQ(row["opponent_playing"], 0);
    // A match without any score counts as 0, which loses to 10, so the entry is not returned.
    EXPECT_EQ(row["player_score"], 0);
    EXPECT_EQ(row["opponent_score"], 10);
    EXPECT_EQ(service.Balance("Ann"), 0);
}

TEST(LocalServiceMoney, TheTournamentTakesOneEntryForTenGamesAndPaysItsLeader) {
    TestService service;
    Device ann = Device::OfMember(service, "Ann", kTournament.entry);
    EXPECT_EQ(ann.Get("vqtournament/game/state")["tournamentID"], "notstarted");
    // Ann owns exactly one entry, so ten successful finds show that only the first is charged. The
    // scores add up to 10 times 600 = 6000.
    for (int game = 0; game < 10; ++game) ann.Play(ann.Get("vqtournament/game/find")["tournamentId"], 600);
    EXPECT_EQ(ann.Get("vqtournament/game/find")["tournamentId"], "nogames");
    EXPECT_EQ(ann.Get("vqtournament/game/state")["score"], 6000);
    EXPECT_EQ(ann.Post("vqtournament/game/leaderboard", {{"tournamentId", "weekly"}})["player"][0]["player_name"],
              "Ann");
    EXPECT_EQ(service.Balance("Ann"), 0);

    // The prize comes with the first week's end. The second round shows that the same week is not
    // paid again.
    for (int week = 0; week < 2; ++week) {
        service.AdvanceClock(std::chrono::weeks(1));
        EXPECT_EQ(service.Balance("Ann"), kTournament.prize);
    }
    service.SetTournamentRunning(false);
    ann.Authenticate();
    EXPECT_EQ(ann.Get("vqtournament/game/find")["tournamentId"], "notournament");
}

TEST(LocalServiceMoney, BeatingTheScorePaysThePrizeOnThePanel) {
    TestService service;
    const Device ann = Device::OfMember(service, "Ann", 1000);
    service.SetScoreToBeat(100);
    const Json id = ann.Get("vqtournament/beatthescore/game/find")["game_id"];
    ann.Post("vqtournament/game/score", {{"game_id", id}, {"score", 101}});
    ann.Post("vqtournament/game/result", {{"game_id", id}, {"stars", 0}});

    const Json panel = ann.Get("vqtournament/beatthescore/mine");
    // On the panel, score is Ann's own 101, and player_score is the 100 she had to beat.
    EXPECT_EQ(panel["score"], 101);
    EXPECT_EQ(panel["player_score"], 100);
    EXPECT_EQ(service.Balance("Ann"), 1000 - panel["entry_fee"].get<int>() + panel["total_prize"].get<int>());

    service.SetScoreToBeat(std::nullopt);
    EXPECT_EQ(ann.Send("GET", "vqtournament/beatthescore").status, 404);
    EXPECT_EQ(ann.Get("vqtournament/beatthescore/game/find")["game_id"], "notournament");
}

}  // namespace
}  // namespace Solitaire::LocalService
