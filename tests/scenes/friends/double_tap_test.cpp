#include "engine/engine.h"
#include "engine/input.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "friends_fixture.h"

namespace Solitaire::Testing {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr float kGaps[] = {0.1f, 0.25f, 0.4f, 0.5f};

/// A tap on `first`, and a second one on `second` `gap` seconds after it, from press to press; then `after` seconds.
void TapTwice(TestGame& game, Vec2 first, Vec2 second, float gap, float after = 1) {
    ASSERT_TRUE(game.Driver().PointerDown(first));
    ASSERT_TRUE(game.Driver().PointerUp(first));
    game.Wait(gap - 2.f / Drive::Driver::kFrameRate);
    ASSERT_TRUE(game.Driver().PointerDown(second));
    ASSERT_TRUE(game.Driver().PointerUp(second));
    game.Wait(after);
}

/// A tap on `spot` `gap` seconds after `control` has come up under it; then a second.
void TapAsItComesUp(TestGame& game, Vec2 spot, std::string_view control, float gap) {
    ASSERT_TRUE(game.WaitUntil(
        [&] {
            const SceneObject* shown = Engine::Current().GetInput().ObjectAt(spot);
            return shown && shown->Name() == control;
        },
        "the control under the finger"));
    game.Wait(gap);
    ASSERT_TRUE(game.Driver().PointerDown(spot));
    ASSERT_TRUE(game.Driver().PointerUp(spot));
    game.Wait(1);
}

/// A tap on a control, or anything else that a player does on the way.
struct Step {
    /// Implicit, so that a row reads as the taps that it makes.
    Step(const char* control)
        : act([control = std::string(control)](TestGame& game) {
              game.Tap(control);
              game.Wait(0.5f);
          }) {}
    explicit Step(std::function<void(TestGame&)> act) : act(std::move(act)) {}

    std::function<void(TestGame&)> act;
};

void Follow(TestGame& game, const std::vector<Step>& steps) {
    for (const Step& step : steps) step.act(game);
}

const Step kToTheMatch{[](TestGame& game) { ASSERT_TRUE(game.WaitForScene(kMatchScene)); }};
const Step kUnseenResults{[](TestGame& game) {
    // The service goes on reporting them, so that they come up at the start.
    game.Service().Heal("game/notifications");
    game.Service().Replace("game/shown", "{}");
    game.Service().Replace("game/shownall", "{}");
    game.Restart();
    ASSERT_TRUE(ReachLobby(game));
    ASSERT_TRUE(game.WaitForSlide("notifications"));
}};
/// Logged out, and on the way to logging in again, with the e-mail and the password typed.
const Step kAGuest{[](TestGame& game) {
    Follow(game, {"footer-settings", "settings-login", "footer-home", "login-logout", "prompt-login"});
    const LocalService::Login login = game.Service().DemoLogin();
    game.Fill("login-email", login.email);
    game.Fill("login-password", login.password);
    Follow(game, {"login-back", "login-logout"});
}};

/// A control that pays, sends or deletes something at the service: the steps that lead to the tap that brings it up,
/// that tap, the control, the call that it makes ("VERB path", or a path), and the way back to just before that tap.
struct Commit {
    const char* name;
    std::vector<Step> before;
    std::string opens, control, call;
    std::vector<Step> back;
    bool pays = false;
};

void PrintTo(const Commit& commit, std::ostream* out) {
    *out << commit.name;
}

constexpr char kChallenge[] = "friends/challenge", kAccept[] = "friends/challenge/accept",
               kReject[] = "friends/challenge/reject", kUnlink[] = "account/unlink/device";

const Commit kCommits[] = {
    {"PaidTier", {}, "play-paid", "tier-1-play", "game/find/paid/1", {"playformoney-back", "play-back"}, true},
    {"Tournament", {}, "open-tournament", "tournament-play", "vqtournament/game/find", {"tournament-back"}, true},
    {"BeatTheScore",
     {},
     "open-beat-the-score",
     "beat-the-score-play",
     "vqtournament/beatthescore/game/find",
     {"beatthescore-back"},
     true},
    {"ChallengingAFriend",
     {"open-friends", "friends-tab-list"},
     "friend-challenge-1",
     "tier-2-play",
     kChallenge,
     {"playformoney-back", "friends-back", "open-friends", "friends-tab-list"},
     true},
    {"PickingTheFriend",
     {"play-paid"},
     "tier-2-challenge",
     "friend-challenge-1",
     kChallenge,
     {"friends-back", "play-paid"},
     true},
    {"Accepting", {}, "open-challenges", "challenge-accept-0", kAccept, {"challenges-back"}, true},
    {"AcceptingInTheRecord",
     {"open-friends", "friends-tab-list"},
     "friend-record-1",
     "record-accept-0",
     kAccept,
     {"friendjostra-back", "friends-tab-list"},
     true},
    {"Declining", {}, "open-challenges", "challenge-reject-0", kReject, {"challenges-back"}},
    {"DecliningInTheRecord",
     {"open-friends", "friends-tab-list"},
     "friend-record-0",
     "record-reject-0",
     kReject,
     {"friendjostra-back", "friends-tab-list"}},
    {"AcceptingAFriend", {}, "open-friends", "request-accept-0", "friends/manage", {"friends-back"}},
    {"DecliningAFriend", {}, "open-friends", "request-decline-0", "friends/manage", {"friends-back"}},
    {"RemovingAFriend",
     {"open-friends", "friends-tab-list"},
     "friend-remove-1",
     "remove-friend-yes",
     "friends/remove",
     {"remove-friend-no"}},
    {"FreeMatch", {"footer-settings"}, "footer-home", "play-free", "game/find/free", {"footer-settings"}},
    {"LoggingOutAtHome", {"footer-settings"}, "footer-home", "login-logout", kUnlink, {"footer-settings"}},
    {"LoggingOutInTheSettings", {}, "footer-settings", "settings-login", kUnlink, {"footer-home"}},
    {"LoggingIn", {kAGuest}, "prompt-login", "login-submit", "account/link/email", {"login-back", "login-logout"}},
    {"Avatar", {"open-profile"}, "profile-avatar", "avatar-1", "PUT account", {"avatars-close"}},
    {"Name", {"open-profile"}, "profile-rename", "profile-name-save", "PUT account", {"profile-rename"}},
    {"ViewingAResult",
     {kUnseenResults, "result-view-0"},
     "singleresult-back",
     "result-view-0",
     "game/shown",
     {"result-view-0"}},
    {"RevealingTheResults",
     {kUnseenResults, "result-view-0"},
     "singleresult-back",
     "results-reveal",
     "game/shownall",
     {"result-view-0"}},
    {"EndingTheMatch", {"play-free", kToTheMatch}, "exit", "exit-yes", "game/result", {"exit-no"}},
};

/// A tap that brings up a screen, and a second one on a spot of that screen.
class TwoTaps : public FriendsFixture {
protected:
    /// Where `control` comes up after the taps `way`, learnt by going there at a player's pace; then the taps `back`.
    Vec2 SpotOf(const std::vector<std::string>& way, const std::string& control, const std::vector<Step>& back) {
        Go(way);
        EXPECT_TRUE(game.WaitForControl(control));
        const Vec2 spot = *Drive::FindControl(control);
        Follow(game, back);
        return spot;
    }

    /// The tap on `opens`, and a second one `gap` seconds after it, from press to press, on `spot`.
    void OpenThenTap(const std::string& opens, Vec2 spot, float gap) {
        ASSERT_TRUE(game.WaitForControl(opens));
        TapTwice(game, *Drive::FindControl(opens), spot, gap);
    }
};

class EveryCommittingControl : public TwoTaps, public ::testing::WithParamInterface<Commit> {
protected:
    /// So far, of the row's call.
    std::size_t Calls() const {
        const std::string& call = GetParam().call;
        const std::size_t space = call.find(' ');
        if (space == std::string::npos) return service.Requests(call).size();
        const auto requests = service.Requests(call.substr(space + 1));
        return std::ranges::count(requests, call.substr(0, space), &LocalService::Request::verb);
    }
};

TEST_P(EveryCommittingControl, WorksOnlyForADeliberateTapAfterItCameUp) {
    const Commit& commit = GetParam();
    Follow(game, commit.before);
    const std::string slide = game.Slide();
    const Vec2 spot = SpotOf({commit.opens}, commit.control, commit.back);
    for (const float gap : kGaps) {
        SCOPED_TRACE(gap);
        ASSERT_EQ(game.Slide(), slide);
        const std::size_t calls = Calls();
        OpenThenTap(commit.opens, spot, gap);
        EXPECT_TRUE(game.CanTap(commit.control)) << "the opening tap opened it";
        EXPECT_EQ(Calls(), calls);
        EXPECT_EQ(Spent(), 0);
        Follow(game, commit.back);
    }
    const std::size_t calls = Calls();
    Go({commit.opens, commit.control});
    game.Wait(1.5f);
    EXPECT_EQ(Calls(), calls + 1);
    if (!commit.pays) return;
    ASSERT_TRUE(game.WaitForScene(kMatchScene));
    EXPECT_GT(Spent(), 0);
}

INSTANTIATE_TEST_SUITE_P(DoubleTaps, EveryCommittingControl, ::testing::ValuesIn(kCommits));

/// A control where nothing is at stake, on a slide that a tap brings up: the taps before, the one that brings it up,
/// the control, the way back to the opening tap, how to tell that a tap worked the control, and the way home after.
struct QuickTap {
    const char* name;
    std::vector<std::string> before;
    std::string opens, control;
    std::vector<Step> back;
    std::function<bool(TestGame&)> worked;
    std::vector<std::string> home;
};

void PrintTo(const QuickTap& tap, std::ostream* out) {
    *out << tap.name;
}

const QuickTap kQuickTaps[] = {
    {"BackFromTheStakes",
     {},
     "play-paid",
     "playformoney-back",
     {"playformoney-back", "play-back"},
     [](TestGame& game) { return game.Slide() == "play"; },
     {"play-back"}},
    {"SoundSwitch",
     {},
     "footer-settings",
     "settings-sound",
     {"footer-home"},
     [](TestGame& /*game*/) { return !Named<Toggle>("settings-sound").IsOn(); },
     {"settings-sound", "footer-home"}},
    {"NameField",
     {"open-friends"},
     "friends-add",
     "add-friend-name",
     {"add-friend-back"},
     [](TestGame& game) {
         game.Type("Quentin");
         return Named<InputField>("add-friend-name").GetText() == "Quentin";
     },
     {"add-friend-back", "friends-back"}},
};

class QuickTaps : public TwoTaps, public ::testing::WithParamInterface<QuickTap> {};

TEST_P(QuickTaps, WorkAMomentAfterTheirSlideCameIn) {
    const QuickTap& tap = GetParam();
    Go(tap.before);
    const Vec2 spot = SpotOf({tap.opens}, tap.control, tap.back);
    OpenThenTap(tap.opens, spot, 0.3f);
    EXPECT_TRUE(tap.worked(game));
    Go(tap.home);
    EXPECT_EQ(game.Slide(), "home");
}

INSTANTIATE_TEST_SUITE_P(NothingAtStake, QuickTaps, ::testing::ValuesIn(kQuickTaps));

using AddingAFriend = FriendsFixture;

/// The service answers at once, and refuses a request that it has had already.
TEST_F(AddingAFriend, SendsANameOnceAndNeverCallsARequestThatWentRefused) {
    constexpr char kSent[] = "Friend Request Sent Successfully..";
    Go({"open-friends", "friends-add"});
    ASSERT_TRUE(game.WaitForControl("add-friend-send"));
    const Vec2 send = *Drive::FindControl("add-friend-send");
    for (const float gap : {0.12f, 0.25f, 0.6f}) {
        SCOPED_TRACE(gap);
        const std::size_t posts = Bodies("friends/add").size();
        game.Fill("add-friend-name", "Kenji");
        TapTwice(game, send, send, gap, 0.1f);
        EXPECT_THAT(Bodies("friends/add"), SizeIs(posts + 1));
        EXPECT_TRUE(Reads(kSent));
        game.Wait(1);
        EXPECT_FALSE(Reads(kSent) || Reads("Kenji"));
    }
    game.Fill("add-friend-name", "Nobody");
    Go({"add-friend-send"});
    EXPECT_TRUE(Reads("Please Enter a valid username")) << "only a name that has gone reads as sent";
}

/// A rematch challenges the last opponent again at the tier that the player then picks, under the rematch button.
class Rematches : public FriendsFixture {
protected:
    static constexpr char kTier[] = "tier-1-play", kChallenge[] = "friends/challenge";

    void SetUp() override {
        FriendsFixture::SetUp();
        Go({"play-paid"});
        ASSERT_TRUE(game.WaitForControl(kTier));
        tierSpot = *Drive::FindControl(kTier);
        Go({"playformoney-back", "play-back"});
    }

    /// `tap` pays nothing, and then a deliberate tap on the tier pays for one challenge, which goes to the table.
    void ExpectOnlyADeliberateTapToPay(const std::function<void()>& tap) {
        const std::size_t sent = service.Requests(kChallenge).size();
        const int spent = Spent();
        tap();
        EXPECT_EQ(service.Requests(kChallenge).size(), sent);
        EXPECT_EQ(Spent(), spent);

        ASSERT_TRUE(game.WaitForControl(kTier));
        EXPECT_EQ(*Drive::FindControl(kTier), tierSpot);
        game.Tap(kTier);
        ASSERT_TRUE(game.WaitForScene(kMatchScene));
        EXPECT_EQ(service.Requests(kChallenge).size(), sent + 1);
        EXPECT_EQ(Spent(), spent + 100);
    }

    Vec2 tierSpot{};
};

TEST_F(Rematches, FromTheTablesResultPayOnlyForADeliberateTap) {
    Go({"open-friends", "friends-tab-list", "friend-challenge-1", kTier});
    // The lobby takes longer than a double tap to load, so the second tap is timed from the tier's coming up, and
    // always falls within the moment in which it settles.
    for (const float gap : {0.f, 0.1f, 0.25f, 0.4f}) {
        SCOPED_TRACE(gap);
        ASSERT_TRUE(EndMatch(game));
        ASSERT_TRUE(game.WaitForControl("result-rematch"));
        ExpectOnlyADeliberateTapToPay([&] {
            game.Tap("result-rematch");
            TapAsItComesUp(game, tierSpot, kTier, gap);
        });
    }
}

/// The add-friend panel comes up with a name typed in only when the lobby opens at it from the table's result.
TEST_F(TwoTaps, AFriendRequestFromTheTablesResultGoesOnlyForADeliberateTap) {
    constexpr char kSend[] = "add-friend-send";
    Go({"open-friends", "friends-add"});
    ASSERT_TRUE(game.WaitForControl(kSend));
    const Vec2 send = *Drive::FindControl(kSend);
    Go({"add-friend-back", "friends-back"});
    for (const float gap : {0.f, 0.1f, 0.25f, 0.4f}) {
        SCOPED_TRACE(gap);
        const std::size_t posts = Bodies("friends/add").size();
        Go({"play-free"});
        ASSERT_TRUE(EndMatch(game));
        game.Tap("result-add-friend");
        TapAsItComesUp(game, send, kSend, gap);
        EXPECT_THAT(Bodies("friends/add"), SizeIs(posts));
        Go({kSend});
        EXPECT_THAT(Bodies("friends/add"), SizeIs(posts + 1));
        Go({"add-friend-back", "friends-back"});
    }
}

TEST_F(Rematches, FromTheLobbysResultsPayOnlyForADeliberateTap) {
    // The service goes on reporting the unseen results, so that each start brings them up again.
    service.Heal("game/notifications");
    service.Replace("game/shown", "{}");
    service.Replace("game/shownall", "{}");
    const std::pair<const char*, const char*> ways[] = {{"results-reveal", "result-rematch-0"},
                                                        {"result-view-0", "single-rematch"}};
    for (const auto& [opens, rematch] : ways) {
        for (const float gap : kGaps) {
            SCOPED_TRACE(::testing::Message() << rematch << ' ' << gap);
            game.Restart();
            ASSERT_TRUE(ReachLobby(game));
            ASSERT_TRUE(game.WaitForSlide("notifications"));
            Go({opens});
            ASSERT_TRUE(game.WaitForControl(rematch));
            ExpectOnlyADeliberateTapToPay([&] { TapTwice(game, *Drive::FindControl(rematch), tierSpot, gap); });
        }
    }
}

}  // namespace
}  // namespace Solitaire::Testing
