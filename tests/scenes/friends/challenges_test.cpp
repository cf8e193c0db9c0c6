/*
 * Plays friend challenges through the lobby against a test service, and compares what the screen
 * says with how many posts reached the service and how much was spent. Two tables drive the
 * parameterised tests. The lost replies point into the roads by index, as does the test of
 * refusals, so the order of the roads matters. The remaining tests cover leaving halfway,
 * rejecting, filtering and paging the lists, and the record between two friends.
 */
#include "friends_fixture.h"

namespace Solitaire::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::SizeIs;
using Challenges = FriendsFixture;
using HeadToHead = FriendsFixture;

constexpr char kChallenge[] = "friends/challenge", kAccept[] = "friends/challenge/accept";

/// A way to a friend match at 5.00, whose last tap pays.
struct Road {
    const char* name;
    std::vector<std::string> taps;
    // `pays` is kept apart from `taps` so that a test can stop just before the payment, prepare
    // the service's answer, and then tap once or twice.
    const char *pays, *path;
};

void PrintTo(const Road& road, std::ostream* out) {
    *out << road.name;
}

const Road kRoads[] = {
    {"FriendFirst", {"open-friends", "friends-tab-list", "friend-challenge-1"}, "tier-2-play", kChallenge},
    {"TierFirst", {"play-paid", "tier-2-challenge"}, "friend-challenge-1", kChallenge},
    {"FromTheRecord",
     {"open-friends", "friends-tab-list", "friend-record-1", "record-challenge"},
     "tier-2-play",
     kChallenge},
    {"Accepting", {"open-challenges"}, "challenge-accept-0", kAccept},
    {"AcceptingInTheRecord", {"open-friends", "friends-tab-list", "friend-record-1"}, "record-accept-0", kAccept},
};

class EveryRoad : public FriendsFixture, public ::testing::WithParamInterface<Road> {};

TEST_P(EveryRoad, PaysOnceForADoubleTapAndReachesTheTable) {
    const Road& road = GetParam();
    Go(road.taps);
    // The reply is held back while both taps land, so the second one comes with the first request
    // still open and no answer has yet moved the game on.
    WhileUnanswered(road.path, [&] { DoubleTap(road.pays); });
    ASSERT_TRUE(game.WaitForScene(kMatchScene));
    // ElementsAre with a single matcher also demands that there is just one post. Amounts count in
    // hundredths, so the 500 below is the 5.00 of tier 2.
    EXPECT_THAT(Bodies(road.path), ElementsAre(HasSubstr(R"("name":"solitaire","game_type":"2")")));
    EXPECT_EQ(Spent(), 500);
    ASSERT_TRUE(EndMatch(game));
    EXPECT_TRUE(game.WaitForText("Ines"));
}

INSTANTIATE_TEST_SUITE_P(Challenges, EveryRoad, ::testing::ValuesIn(kRoads));

TEST_F(Challenges, OneThatIsTurnedDownSaysSoAndCanBeTriedAgain) {
    const struct {
        const Road& road;
        const char* body;
        int status;
        // The slide that the refusal leads to, which also names the way back: "deposit" gives
        // "deposit-back". Only the 409 ends on the challenges, so it alone expects the message.
        const char* slide;
    } cases[] = {
        {kRoads[0], R"({"game_id":"nocoins"})", 200, "deposit"},
        {kRoads[0], "{}", 402, "deposit"},
        {kRoads[3], R"({"game_id":"nocoins"})", 200, "deposit"},
        {kRoads[3], "{}", 409, "challenges"},
    };
    for (const auto& [road, body, status, slide] : cases) {
        SCOPED_TRACE(std::string(road.name) + " " + body);
        service.Replace(road.path, body, status, 1);
        Go(road.taps);
        Go({road.pays});
        ASSERT_EQ(game.Slide(), slide);
        EXPECT_EQ(Reads("The challenge could not be started."), game.Slide() != "deposit");
        Go({std::string(slide) + "-back"});
    }
    EXPECT_THAT(Bodies(kChallenge), SizeIs(2));
    EXPECT_THAT(Bodies(kAccept), SizeIs(2));
    EXPECT_EQ(Spent(), 0);
}

/// A reply to a challenge's post or accept that is lost after the service acted on it, or that is not the service's.
struct LostReply {
    const char* name;
    const Road* road;
    // Whether the entry was paid. The hang-up comes after the service has acted, so 500 is spent;
    // an unreadable reply goes with nothing spent.
    bool charged;
    /// For an accept: the list that offered it, and the taps that load it anew.
    const char* list = nullptr;
    std::vector<std::string> reload = {};
};

void PrintTo(const LostReply& lost, std::ostream* out) {
    *out << lost.name;
}

const LostReply kLostReplies[] = {
    {"SendingHungUp", &kRoads[0], true},
    {"SendingUnreadable", &kRoads[0], false},
    {"AcceptingHungUp", &kRoads[3], true, "friends/challenges", {"challenges-back", "open-challenges"}},
    {"AcceptingUnreadable", &kRoads[3], false, "friends/challenges", {"challenges-back", "open-challenges"}},
    {"AcceptingInTheRecordHungUp", &kRoads[4], true, "friends/jostrahistory", {"friendjostra-back", "friend-record-1"}},
    {"AcceptingInTheRecordUnreadable",
     &kRoads[4],
     false,
     "friends/jostrahistory",
     {"friendjostra-back", "friend-record-1"}},
};

class LostReplies : public FriendsFixture, public ::testing::WithParamInterface<LostReply> {
protected:
    /// Whether Ines's challenge can be accepted where the road leads.
    bool OffersTheChallenge() {
        // Making a std::string compares the text of the paths and not their addresses. In the list
        // the name is looked for, since Marlow's challenge could move up into row 0 with an accept
        // button of its own; the record belongs to Ines alone, so there the button is enough.
        return GetParam().road->path == std::string(kAccept) &&
               (game.Slide() == "challenges" ? Reads("Ines") : game.CanTap("record-accept-0"));
    }
};

TEST_P(LostReplies, SayTheEntryMayHaveBeenTakenAndOfferTheChallengeAgainOnlyOnceReloaded) {
    const LostReply& lost = GetParam();
    if (lost.charged) {
        service.HangUp(lost.road->path, TestService::When::AfterServing, 1);
    } else {
        service.Nonsense(lost.road->path, 1);
    }
    Go(lost.road->taps);
    Go({lost.road->pays});
    EXPECT_EQ(game.Slide(), "search");
    EXPECT_TRUE(Reads("No match came back, but your entry may have been taken. Your game history will show it."));
    EXPECT_EQ(Spent(), lost.charged ? 500 : 0);
    // Sending ends here, as no list offered a challenge that could be accepted a second time.
    if (!lost.list) return;

    // The list that offered it cannot be loaded for now, and shows what it had.
    service.HangUp(lost.list);
    Go({"search-back"});
    Go(lost.road->taps);
    EXPECT_TRUE(Reads("This could not be loaded"));
    // For all the game knows, the first accept went through, and accepting the old entry again
    // could pay twice. It must stay out of reach until a fresh reply settles the matter.
    EXPECT_FALSE(OffersTheChallenge());
    service.Heal(lost.list);
    Go(lost.reload);
    EXPECT_EQ(OffersTheChallenge(), !lost.charged);
    EXPECT_THAT(Bodies(lost.road->path), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Challenges, LostReplies, ::testing::ValuesIn(kLostReplies));

TEST_F(Challenges, NoneIsSentOrAcceptedWithLocationOff) {
    game.options.config = R"({"location": null})";
    game.Restart();
    ASSERT_TRUE(ReachLobby(game));
    Go({"open-challenges", "challenge-accept-0"});
    EXPECT_EQ(game.Slide(), "enablegeolocation");
    Go({"enablegeolocation-back", "open-friends", "friends-tab-list", "friend-challenge-0"});
    if (game.CanTap("tier-1-play")) Go({"tier-1-play"});
    EXPECT_EQ(game.Slide(), "enablegeolocation");
    EXPECT_THAT(Bodies(kAccept), IsEmpty());
    EXPECT_THAT(Bodies(kChallenge), IsEmpty());
}

TEST_F(Challenges, AHalfMadeOneEndsWhenThePlayerLeaves) {
    const std::vector<std::string> detours[] = {{"friends-back", "open-friends"},
                                                {"friends-tab-requests", "friends-tab-list"}};
    for (const auto& detour : detours) {
        Go({"play-paid"});
        // Tapped on its own and not through Go, so that the list can be looked at 0.2 seconds
        // later, when a second tap could land. By 0.7 seconds the prompt and the 5.00 must be up.
        game.Tap("tier-2-challenge");
        game.Wait(0.2f);
        EXPECT_FALSE(Drive::FindControl("friend-challenge-1")) << "the second half of a double tap would pay";
        game.Wait(0.5f);
        EXPECT_TRUE(game.Shows("Pick a friend") && Reads("5.00"));
        Go(detour);
        EXPECT_FALSE(game.Shows("Pick a friend"));
        DoubleTap("friend-challenge-1");
        EXPECT_EQ(game.Slide(), "playformoney");
        Go({"playformoney-back", "friends-back"});
    }
    // The other half: the friend is picked first, and the detour by way of the deposit must drop
    // that choice, so the tier then buys an ordinary paid match.
    OpenFriendsList();
    Go({"friend-challenge-0", "tiers-deposit", "deposit-back", "play-paid", "tier-1-play"});
    EXPECT_THAT(service.Requests("game/find/paid/1"), SizeIs(1));
    EXPECT_THAT(Bodies(kChallenge), IsEmpty());
}

TEST_F(Challenges, ARejectedOneGoesAtOnceAndAlone) {
    // With the call failing, the entry can go only by the game's own doing. Marlow's may then move
    // up into row 0, where the second tap must not reject it too.
    service.Fail("friends/challenge/reject");
    Go({"open-challenges"});
    DoubleTap("challenge-reject-0");
    EXPECT_FALSE(Reads("Ines"));
    EXPECT_TRUE(Reads("Marlow"));
    EXPECT_THAT(Bodies("friends/challenge/reject"), ElementsAre(HasSubstr(R"("game_type":"2","status":"denied")")));
}

TEST_F(Challenges, TheListsHoldOnlyLiveOnesOfTheLatestReply) {
    service.Replace("friends/challenges", R"({"challanges":[
        {"username":"Sent","type":"send","status":"denied","game_type":"3","myscore":77},
        {"username":"Expired","type":"send","status":"expired"},
        {"username":"Blank","type":"send","status":""},
        {"username":"Unanswered","type":"received","status":"","game_type":"9"},
        {"username":"Answered","type":"received","status":"confirmed"},
        {"username":"Neither","type":"other","status":"waiting"}]})");
    Go({"open-challenges"});
    EXPECT_TRUE(Reads("Unanswered"));
    EXPECT_FALSE(game.Shows(".00")) << "a game type without a tier";
    EXPECT_FALSE(Reads("Answered") || Reads("Neither"));
    Go({"challenges-tab-sent"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"denied", "10.00", "18.00", "77"}));
    EXPECT_FALSE(Reads("Expired") || Reads("Blank") || Reads("Neither"));

    // An empty reply must clear both tabs and not leave the rows of the earlier one.
    service.Replace("friends/challenges", R"({"challanges":[]})");
    Go({"challenges-back", "open-challenges"});
    EXPECT_TRUE(Reads("No challenges sent"));
    EXPECT_FALSE(Reads("77"));
    Go({"challenges-tab-received"});
    EXPECT_TRUE(Reads("No challenges waiting"));
}

TEST_F(Challenges, TheSentListGrowsByTenAtEachPullPastItsEnd) {
    service.Replace("friends/challenges",
                    ListOf("challanges", 25, R"({"username":"Rival #","type":"send","status":"waiting"})"));
    Go({"open-challenges"});
    // A turn of the wheel stops just past the last row, where the next ten then begin.
    for (const int last : {10, 20, 25, 25}) {
        game.Wheel({0, 0}, -100);
        game.Wait(1);
        EXPECT_THAT(game.Texts(), Contains("Rival " + std::to_string(last)).Times(1));
        // The margin of three allows for the next rows that peek in at the bottom: after 10, rows
        // 11 and 12 may show but 13 may not.
        EXPECT_FALSE(Reads("Rival " + std::to_string(last + 3)));
    }
}

TEST_F(HeadToHead, ShowsTheRecordAndItsChallenges) {
    OpenFriendsList();
    Go({"friend-record-0"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Marlow", "50.00%", "Received", "1.80"}));
    Go({"record-reject-0"});
    EXPECT_TRUE(Reads("Nothing is waiting"));
    Go({"record-tab-finished"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"WIN", "402", "318", "DRAW", "DEFEAT", "188", "305"}));

    Go({"friendjostra-back", "friend-record-2"});
    EXPECT_THAT(game.Texts(), IsSupersetOf({"Tobias", "–", "Send", "347"})) << "no game between them, so no rate";
    EXPECT_FALSE(Reads("0%"));
    EXPECT_FALSE(game.CanTap("record-accept-0"));
    Go({"friendjostra-back", "friends-back", "open-challenges"});
    EXPECT_FALSE(Reads("Marlow")) << "the service has heard of the rejection";
}

TEST_F(HeadToHead, NeverShowsOneFriendsRecordUnderAnothersName) {
    OpenFriendsList();
    Go({"friend-record-0", "friendjostra-back"});
    WhileUnanswered("friends/jostrahistory", [&] {
        Go({"friend-record-0", "friendjostra-back"});
        // The count takes in the visit before the hold, so this is the second request and Priya's
        // is the third. Waiting makes sure that Marlow's has reached the service before the
        // failure is set.
        ASSERT_TRUE(service.AwaitRequests("friends/jostrahistory", 2));
        service.Fail("friends/jostrahistory");
        Go({"friend-record-3"});
        ASSERT_TRUE(service.AwaitRequests("friends/jostrahistory", 3));
    });
    EXPECT_TRUE(Reads("Priya"));
    // Marlow's reply was still held when Priya's record opened, so a 50.00% here would be Marlow's
    // record under Priya's name.
    EXPECT_FALSE(Reads("50.00%"));
    EXPECT_FALSE(game.CanTap("record-accept-0"));
    Go({"record-retry"});
    EXPECT_THAT(game.Texts(), Contains("0").Times(3)) << "won, drawn and lost";
}

}  // namespace
}  // namespace Solitaire::Testing
