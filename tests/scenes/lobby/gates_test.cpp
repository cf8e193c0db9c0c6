/*
 * Checks that a match for money is held back by login, by a missing location and by a blocked one,
 * in that order, before a search reaches the service. The tests go through the different ways into
 * paid play, hold a location lookup open to catch taps that come early, and follow the tier
 * chooser's challenge mode out through its exits. The current slide tells which gate answered, and
 * the service's list of requests tells whether a search went out.
 */
#include "lobby_test.h"
#include "screens/play/play_for_money_controller.h"
#include "service/velquin_connect.h"

namespace Solitaire::Testing {
namespace {

using Gates = LobbyTest;
using GUI::PlayForMoney::PlayForMoneyController;

constexpr char kNoLocation[] = R"({"location": null})";
constexpr char kParis[] = R"({"location": {"lat": 48.86, "lon": 2.35}})";

TEST_F(Gates, EachStopsAMatchForMoneyWithNothingSent) {
    struct Case {
        bool member;
        std::string config, gate;
    };
    // The guest fails the later gates too, and meets only the first.
    const Case cases[] = {
        {false, kParis, "loginredirect"},
        {true, kNoLocation, "enablegeolocation"},
        {true, kParis, "geolocationblock"},
    };
    const std::pair<const char*, const char*> ways[] = {
        {"play-paid", "tier-1-play"},
        {"play-paid", "tier-1-challenge"},
        {"open-tournament", "tournament-play"},
        {"open-beat-the-score", "beat-the-score-play"},
    };
    for (const auto& [member, config, gate] : cases) {
        // A new device for each case keeps one gate's outcome from reaching the next. A guest's
        // game starts here, while a member's is started by StartAsNewMember, with the gate's name
        // as the player's name so that the accounts differ.
        TestGame device(service, {.config = config, .start = !member});
        ASSERT_TRUE(member ? StartAsNewMember(device, gate, kBalance) : ReachLobby(device));
        for (const auto& [open, play] : ways) {
            SCOPED_TRACE(gate + " by " + play);
            EXPECT_EQ(device.Slide(), "home");
            device.Tap(open);
            device.Wait(0.5f);
            // Some gates answer as soon as the slide is opened, and the play control is then out
            // of reach.
            if (device.Slide() != gate) device.Tap(play);
            device.Wait(0.5f);
            EXPECT_EQ(device.Slide(), gate);
            EXPECT_TRUE(device.Shows("PLAY OFFLINE")) << "home is not beneath the gate";
            EXPECT_FALSE(device.CanTap("play-free"));
            device.Tap(gate + "-back");
            device.Wait(0.5f);
        }
    }
    // The devices share one service, so this covers the searches of all the cases together.
    for (const auto& request : service.Requests())
        EXPECT_THAT(request.path, ::testing::Not(::testing::HasSubstr("find")));
}

// The taps on open and play come while the location is still being checked, and playAgain follows
// at once. The last two fields are the slide and the searches expected when the check is over. For
// Paid, playAgain names another tier, so the one search for tier 1 shows that the first tap
// counted.
struct EarlyTap {
    std::string name, open, play, playAgain, slide;
    std::vector<std::string> searches;
};

// GoogleTest takes the test's name from this output, so names must be unique and hold letters,
// digits or underscores.
void PrintTo(const EarlyTap& way, std::ostream* out) {
    *out << way.name;
}

const EarlyTap kEarlyTaps[] = {
    {"Paid", "play-paid", "tier-1-play", "tier-2-play", "search", {"game/find/paid/1"}},
    {"ToFriends", "play-paid", "tier-1-challenge", "tier-1-challenge", "friends", {}},
    {"Tournament", "open-tournament", "tournament-play", "tournament-play", "search", {"vqtournament/game/find"}},
};

using AnEarlyTap = ::testing::TestWithParam<EarlyTap>;

INSTANTIATE_TEST_SUITE_P(, AnEarlyTap, ::testing::ValuesIn(kEarlyTaps), ::testing::PrintToStringParamName());

TEST_P(AnEarlyTap, IsJudgedByTheFirstLocationCheckAndAsksOnce) {
    const auto& [name, open, play, playAgain, slide, searches] = GetParam();
    TestGame game({.start = false});
    // The device is linked before the start, so that the game comes up with the member already
    // known.
    game.Service().LinkNextDevice(game.Service().RegisterMember("Isolde", LobbyTest::kBalance).email);
    game.Start();
    auto& client = *GameScripts::VelquinConnect::Instance();
    ASSERT_TRUE(game.WaitUntil([&] { return client.isAMember && game.CanTap(open); }, "membership"));
    const auto searched = [&] {
        const std::string_view apiBase = "/v2/";
        std::vector<std::string> paths;
        for (const auto& request : game.Service().Requests()) {
            // Cuts off the base path: /v2/game/find/paid/1 becomes game/find/paid/1.
            if (request.path.find("find") != std::string::npos) paths.push_back(request.path.substr(apiBase.size()));
        }
        return paths;
    };

    // The borders are kept for the whole process, so that only its first lobby would still be checking the location
    // at the taps: a lookup held open stands in for it.
    std::optional<GameScripts::VelquinConnect::LocationLookup> underWay(std::in_place, client);
    std::string before;
    // Each tap comes as soon as its control is within reach, moving or not, as a quick finger's does.
    for (const std::string& control : {open, play}) {
        // After the loop this holds the slide on which play was tapped, where the game must still
        // be while the check runs.
        before = game.Slide();
        ASSERT_TRUE(game.WaitUntil([&] { return bool(game.Driver().Tap(control)); }, control));
    }
    // The second tap is made just if its control can be found at that moment.
    if (const Result<Vec2> spot = Drive::FindControl(playAgain)) game.Tap(*spot);
    game.Wait(1);
    EXPECT_EQ(game.Slide(), before) << "the gates did not wait for the location check";
    EXPECT_THAT(searched(), ::testing::IsEmpty());

    // Ending the lookup lets the waiting tap be judged. The second tap must add no search of its
    // own.
    underWay.reset();
    game.Wait(1);
    EXPECT_EQ(game.Slide(), slide);
    EXPECT_EQ(searched(), searches);
}

TEST_F(Gates, AGuestWithoutLocationIsLeftAloneAtTheStart) {
    game.options.config = kNoLocation;
    StartAsGuest();
    game.Driver().SetFocused(false);
    game.Driver().SetFocused(true);
    game.Wait(3);
    EXPECT_EQ(game.Slide(), "home");
    Follow({"play-free"});
    EXPECT_TRUE(game.WaitForScene(kMatchScene));
}

TEST_F(Gates, LeavingTheTierChooserByAnyRouteEndsChallengeMode) {
    StartAsMember();
    auto& chooser = *FindFirst<PlayForMoneyController>();
    std::vector<std::string> challenges;
    // With the usual subscribers gone, a challenge is only recorded and does not lead on to
    // another slide.
    chooser.OnChallengeFriend.Clear();
    chooser.OnChallengeFriend.Subscribe(Unowned([&](const std::string& tier) { challenges.push_back(tier); }));

    for (const bool asPopUp : {true, false}) {
        for (const char* route : {"playformoney-back", "tiers-deposit", "tier-3-play"}) {
            SCOPED_TRACE(route);
            chooser.ChallengeFriend(asPopUp);
            game.Wait(0.5f);
            EXPECT_TRUE(game.Shows("for your challenge"));
            EXPECT_FALSE(game.CanTap("tier-1-challenge"));
            Follow({route});
            EXPECT_FALSE(chooser.isChallengingFriend);
            // Brings each route back to the same starting slide, wherever it led.
            GameScripts::VelquinConnect::Instance()->ShowMainScreen();
        }
    }
    Follow({"play-paid"});
    EXPECT_TRUE(game.CanTap("tier-1-challenge"));
    Follow({"tier-1-play"});
    // Of the three routes just tier-3-play sends a challenge, once as a pop-up and once as a
    // slide. The later tap on tier 1 must be a plain search again.
    EXPECT_THAT(challenges, ::testing::ElementsAre("3", "3"));
    EXPECT_EQ(Sent("game/find/paid/1"), 1u);
    EXPECT_EQ(Sent("game/find/paid/3"), 0u);
}

}  // namespace
}  // namespace Solitaire::Testing
