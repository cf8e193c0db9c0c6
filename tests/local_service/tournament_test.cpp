/*
 * Tests how the service tells apart several tournament games that share one id. Two games are
 * found without finishing the first, and posts with the id go to the newer one, even once that is
 * over.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "support/service/test_service.h"

namespace Solitaire::LocalService {
namespace {

using Testing::TestService;

TEST(LocalServiceTournament, GamesGoByTheWeeksIdAndAPostIsForThePlayersNewest) {
    TestService service;
    const Device ann = Device::OfMember(service, "Ann", kTournament.entry);
    // A prepared deal is used by the next find, which gives each game a playId the test can
    // recognise.
    service.PrepareDeal("first deal");
    const Json first = ann.Get("vqtournament/game/find");
    service.PrepareDeal("second deal");
    const Json second = ann.Get("vqtournament/game/find");
    const Json& id = first["tournamentId"];
    EXPECT_EQ(first["playId"], "first deal");
    EXPECT_EQ(second["playId"], "second deal");
    EXPECT_EQ(second["tournamentId"], id);
    EXPECT_EQ(ann.Get("vqtournament/game/state")["tournamentID"], id);

    // The first game is still open, yet the posts are for the second.
    ann.Play(id, 300);
    const auto scores = [&] {
        std::vector<int> found;
        const Json history = ann.Post("game/history", {{"start_record", 0}});
        for (const Json& row : history["game"]) found.push_back(row["player_score"]);
        return found;
    };
    // The newest game comes first: 300 for the second, and 0 for the first, which has no score
    // yet.
    EXPECT_THAT(scores(), testing::ElementsAre(300, 0));
    const Reply late = ann.Send("POST", "game/score", Json{{"gameId", id}, {"score", 500}}.dump());
    // The second game is over, and the post does not fall back to the first although that is still
    // open.
    EXPECT_EQ(late.status, 409);
    EXPECT_EQ(Json::parse(late.body)["message"], "That game is over.");
    EXPECT_THAT(scores(), testing::ElementsAre(300, 0));
    const Json state = ann.Get("vqtournament/game/state");
    // The open game counts as played as soon as it is found.
    EXPECT_EQ(state["gamesPlayed"], 2);
    EXPECT_EQ(state["score"], 300);

    const Device bob = Device::OfMember(service, "Bob", 0);
    EXPECT_EQ(bob.StatusOfPost("game/score", {{"gameId", id}, {"score", 500}}), 404);
}

}  // namespace
}  // namespace Solitaire::LocalService
