/*
 * Tests friendship and challenges between two members who talk to one service through their own
 * devices. The fixture makes them friends first, so each test starts with 1000 on both balances. A
 * challenge costs its sender 100 at once and the other player 100 on accepting, and the winner
 * receives 180; the balances checked in the tests follow from that.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "support/service/test_service.h"

namespace Solitaire::LocalService {
namespace {

using Testing::TestService;

/// Ann has asked Bob to be her friend, and he has agreed.
struct LocalServiceFriends : testing::Test {
    LocalServiceFriends() {
        ann.Post("friends/add", {{"username", "bob"}});
        const Json request = bob.Get("friends/requests")["friends"].at(0);
        // Ann may not confirm her own request: she gets 409, and the request stays open for Bob to
        // confirm below.
        EXPECT_EQ(
            ann.StatusOfPost("friends/manage", {{"id", request["id"]}, {"friendid", bobId}, {"confirmed", "true"}}),
            409);
        bob.Post("friends/manage", {{"id", request["id"]}, {"friendid", request["friend_id"]}, {"confirmed", "true"}});
    }

    Json Challenge(const Json& friendId) {
        return ann.Post("friends/challenge", {{"friend_id", friendId}, {"name", "solitaire"}, {"game_type", "1"}});
    }

    // The order of these members matters: both devices keep a reference to the service and
    // register with it while being made, and bobId is read from Bob's token.
    TestService service;
    Device ann = Device::OfMember(service, "Ann", 1000);
    Device bob = Device::OfMember(service, "Bob", 1000);
    std::string bobId = bob.Claims()["uid"];
};

TEST_F(LocalServiceFriends, TwoPlayersPlayTheSameDealAndTheWinnerIsPaid) {
    const Json sent = Challenge(bobId);
    const std::string deal = sent["play_id"];
    std::set<std::string> cards;
    // A deal is 104 characters, two for each card. The pattern allows 4 times 13 codes, so 52
    // different ones in the set mean that no card is missing or doubled.
    for (size_t i = 0; i < deal.size(); i += 2) cards.insert(deal.substr(i, 2));
    EXPECT_THAT(deal, testing::MatchesRegex("([a-d][0-9a-c]){52}"));
    EXPECT_EQ(cards.size(), 52u);
    EXPECT_EQ(ann.Play(sent["game_id"], 300)["opponent_playing"], 1);

    const Json received = bob.Post("friends/challenges", {{"name", "solitaire"}})["challanges"].at(0);
    EXPECT_EQ(received["type"], "received");
    EXPECT_EQ(received["status"], "waiting");
    EXPECT_EQ(bob.StatusOfPost("game/result", {{"gameId", received["id"]}}), 409) << "He has not paid yet";
    const Json accepted = bob.Post("friends/challenge/accept", received);
    // Accepting twice is refused, so Bob pays only once.
    EXPECT_EQ(bob.StatusOfPost("friends/challenge/accept", received), 409);
    EXPECT_EQ(accepted["play_id"], deal);
    EXPECT_EQ(bob.Play(accepted["game_id"], 250)["opponent_score"], 300);
    // Ann wins by 300 to 250: 1000 - 100 + 180 = 1080. Bob is left with 1000 - 100 = 900.
    EXPECT_EQ(service.Balance("Ann"), 1080);
    EXPECT_EQ(service.Balance("Bob"), 900);

    // Bob finished last and saw the outcome in his own reply, so only Ann, who finished first, has
    // news waiting.
    EXPECT_TRUE(bob.Get("game/notifications")["game"].empty());
    const Json news = ann.Get("game/notifications")["game"].at(0);
    EXPECT_EQ(ann.Post("game/history", {{"start_record", 0}})["game"].at(0), news);
    ann.Post("game/shownall", {{"gameId", Json::array({news["game_id"]})}});
    EXPECT_TRUE(ann.Get("game/notifications")["game"].empty());

    const Json record = ann.Post("friends/jostrahistory", {{"friend_id", bobId}});
    EXPECT_EQ(record["nr_wins"], 1);
    EXPECT_EQ(record["nr_lose"], 0);
    EXPECT_NE(Challenge(news["friend_id"])["play_id"], deal);
}

TEST_F(LocalServiceFriends, ARejectedOrExpiredChallengeIsRefundedOnce) {
    // Two challenges take Ann from 1000 to 800, and the rejection gives 100 back. Neither the
    // second rejection nor playing the rejected match moves the balance from 900.
    const Json first = Challenge(bobId)["game_id"];
    Challenge(bobId);
    bob.Post("friends/challenge/reject", {{"id", first}});
    EXPECT_EQ(bob.StatusOfPost("friends/challenge/reject", {{"id", first}}), 409);
    ann.Play(first, 300);
    EXPECT_EQ(service.Balance("Ann"), 900);

    service.AdvanceClock(kChallengeLifetime);
    // Only the second challenge is refunded when it expires; a second refund for the first would
    // make this 1100.
    EXPECT_EQ(service.Balance("Ann"), 1000);
    EXPECT_EQ(service.Balance("Bob"), 1000);
}

TEST_F(LocalServiceFriends, AComputerAcceptsAndPlaysAtOnceAndARemovedFriendCannotBeChallenged) {
    ann.Post("friends/add", {{"username", "Kenji"}});
    const Json friends = ann.Get("friends/list")["friends"];
    service.PrepareOpponentScore(77);
    // The computer has its score of 77 as soon as Ann is done, so her 78 wins at once: 1000 - 100
    // + 180 = 1080.
    EXPECT_EQ(ann.Play(Challenge(friends.at(1)["friend_id"])["game_id"], 78)["opponent_score"], 77);

    ann.Post("friends/remove", {{"id", friends[0]["id"]}, {"friendid", bobId}});
    EXPECT_EQ(ann.StatusOfPost("friends/challenge", {{"friend_id", bobId}, {"game_type", "1"}}), 404);
    EXPECT_EQ(service.Balance("Ann"), 1080);
}

}  // namespace
}  // namespace Solitaire::LocalService
