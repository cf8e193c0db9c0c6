/*
 * Tests the login panel, and the client behind it, against a fake service. Open starts the client,
 * builds the screen and records in `heard` what the client announces; Submit fills in the form and
 * returns the request that the click sent. A test ends that request itself or through an entry of
 * `faults` for its path, then lets frames or seconds pass before it checks the outcome. `linked`
 * decides whether the next token is a member's, so its place among the steps matters.
 */
#include "engine/game_time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "service/client_fixture.h"
#include "service/login_script.h"
#include "service/records/match.h"
#include "toolkit/components/rotate_object.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;

struct Login : ClientFixture {
    static constexpr char kLink[] = "account/link/email";
    static constexpr char kUnlink[] = "account/unlink/device";

    // Subscribes only after Start, so what the client reaches there is not in `heard`: a test that
    // opens with `linked` set finds no "member" in it.
    void Open() {
        Start();
        const auto text = [] { return Node().With<Text>(); };
        const auto field = [&] {
            const Node node;
            auto& input = node.Add<InputField>();
            return node.Children({text().As(input.label), Node().As(input.caret)});
        };
        const Node screen("LoginScreen");
        panel = &screen.Add<LoginScript>();
        Show(
            screen.Children({field().As(panel->emailInput), field().As(panel->passwordInput),
                             text().As(panel->loginOutText), text().As(panel->errorText), text().As(panel->submitLabel),
                             Node().With<GameUtils::RotateObject>().As(panel->busySpinner)}));
        client->OnMembershipChanged.Subscribe(Unowned([this](bool is) { heard.push_back(is ? "member" : "guest"); }));
        client->OnLoggedOut.Subscribe(Note("logged out"));
    }

    Call& Submit() {
        // The blanks around both entries and the quote in the password make the request body show
        // trimming and escaping.
        panel->emailInput->SetText(" ada@site.test ");
        panel->passwordInput->SetText(" hunter\"2 ");
        panel->Click();
        return Last();
    }

    LoginScript* panel = nullptr;
};

TEST_F(Login, ALinkShowsTheMemberWithNoFurtherStep) {
    Open();
    EXPECT_EQ(panel->emailInput->GetText(), "guest7");
    EXPECT_TRUE(panel->passwordInput->masked);
    Call& link = Submit();
    panel->Click();
    ASSERT_THAT(Paths(), ElementsAre(kLink));
    EXPECT_EQ(link.request.body, R"({"email":"ada@site.test","password":"hunter\"2"})");
    EXPECT_EQ(link.Header("Content-Type"), "application/json; charset=UTF-8");

    linked = true;
    link.Reply(200);
    // A reply is delivered in a later frame, and what it sets off is sent only then, so the token
    // and the account take several frames.
    Frames(5);
    EXPECT_THAT(heard, ElementsAre("home", "member"));
    EXPECT_EQ(player->FullName, "Ada");
    EXPECT_EQ(player->Coins, 1234);
    EXPECT_EQ(panel->loginOutText->GetText(), "Logout");
    EXPECT_EQ(panel->passwordInput->GetText(), "");
}

TEST_F(Login, AGuestsTokenThatIsStillOnItsWayDoesNotUndoALink) {
    Open();
    faults[kAuthenticate] = Hangs;
    client->StartRoutine(client->StartDeviceAuthentication());
    Call& overtaken = Last();
    Submit().Reply(200);
    Wait(1);
    EXPECT_THAT(authenticationTimes, SizeIs(1));

    faults.clear();
    // Served while `linked` is still false, this request brings a guest's token. The client has to
    // ask once more, now with `linked` set, to end up a member.
    Serve(overtaken);
    linked = true;
    Frames(5);
    EXPECT_TRUE(client->signedIn);
    EXPECT_EQ(player->FullName, "Ada");
}

TEST_F(Login, ARefusalIsShownAndThePasswordIsNeitherLoggedNorStored) {
    Open();
    for (const int status : {400, 401}) {
        faults[kLink] = Answers(status, R"({"message":"Not hunter\u00222, surely"})");
        Submit();
        // On the second pass this shows that a new try clears the refusal before it.
        EXPECT_EQ(panel->errorText->GetText(), "");
        Wait(2);
        EXPECT_EQ(panel->errorText->GetText(), "Not hunter\"2, surely");
    }
    EXPECT_FALSE(client->isAMember);
    EXPECT_TRUE(log.Contains("Not ***, surely"));
    EXPECT_FALSE(log.Contains("hunter"));
    EXPECT_THAT(settings.values, Each(Pair(_, VariantWith<std::string>(Not(HasSubstr("hunter"))))));
}

TEST_F(Login, ALinkWithoutAnAnswerSaysWhetherItMayHaveGoneThrough) {
    Open();
    // Refuse marks its result neverSent, as Fail does for a connection that timed out; after these
    // endings no token is asked for. The row that links comes last, because membership lasts into
    // later passes and `heard` may hold "member" once.
    const struct {
        const char* name;
        std::function<void(Call&)> end;
        const char* said;
        bool linkedMeanwhile;
    } ends[] = {
        {"refused", [](Call& call) { call.Refuse(); }, "could not be reached", false},
        {"not connected in time", EndsIn(RequestState::ConnectionTimedOut), "could not be reached", false},
        {"lost", EndsIn(RequestState::Error), "did not answer in time", false},
        {"not answered in time", EndsIn(RequestState::TimedOut), "did not answer in time", true},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        faults[kLink] = Hangs;
        Call& link = Submit();
        EXPECT_EQ(panel->submitLabel->GetText(), "Logging in…");
        EXPECT_TRUE(panel->busySpinner->Object().IsActive());
        const std::size_t tokens = authenticationTimes.size();
        linked = end.linkedMeanwhile;
        end.end(link);
        Wait(2);
        EXPECT_THAT(panel->errorText->GetText(), HasSubstr(end.said));
        EXPECT_EQ(panel->submitLabel->GetText(), "Log in");
        EXPECT_FALSE(panel->busySpinner->Object().IsActive());
        // Only a link that went out may have changed the account, which the next token tells.
        EXPECT_EQ(authenticationTimes.size() > tokens, std::string_view(end.said) != "could not be reached");
        EXPECT_EQ(client->isAMember, end.linkedMeanwhile);
        EXPECT_EQ(panel->loginOutText->GetText(), end.linkedMeanwhile ? "Logout" : "Login");
    }
    EXPECT_THAT(heard, ElementsAre("home", "member"));
}

TEST_F(Login, ALinkThatTheServiceCompletesLateLogsThePlayerInWithinTheWaits) {
    Open();
    faults[kLink] = EndsIn(RequestState::TimedOut);
    Submit();
    // With the link lost at 0 s, tokens are asked for at 0, 5, 15 and 35 s, all while the account
    // is unlinked. The next, at 75 s, falls in the wait of 60 s below and is the member's.
    Wait(40);
    EXPECT_EQ(panel->loginOutText->GetText(), "Login");
    // Asked for under the guest's token, it is answered after the member's has come.
    faults["account/financials"] = Hangs;
    client->GetCoins();
    Call& guestsBalance = Last();
    // Removed before the member's token comes, so that the member's balance is answered and the
    // late 5 has a 1234 to overwrite.
    faults.erase("account/financials");

    linked = true;
    Wait(60);
    guestsBalance.Reply(200, R"({"coins":5})");
    Frame();
    EXPECT_TRUE(client->isAMember && client->signedIn);
    EXPECT_THAT(heard, ElementsAre("home", "member"));
    EXPECT_EQ(panel->loginOutText->GetText(), "Logout");
    EXPECT_EQ(player->FullName, "Ada");
    EXPECT_EQ(player->Coins, 1234);
    EXPECT_EQ(player->GetUserLogin(), "ada");
    std::vector<int> waits;
    for (std::size_t i = 1; i < authenticationTimes.size(); ++i) {
        // The 0.01 keeps a difference such as 4.999 from being cut to 4.
        waits.push_back(static_cast<int>(authenticationTimes[i] - authenticationTimes[i - 1] + 0.01));
    }
    EXPECT_THAT(waits, ElementsAre(5, 10, 20, 40));

    const std::size_t asked = authenticationTimes.size();
    Wait(600);
    EXPECT_EQ(authenticationTimes.size(), asked) << "the member's token settles it";
}

TEST_F(Login, TheTokensAskedForAfterALostLinkWaitWhileAMatchOrItsPostsWouldBeLeftBehind) {
    Open();
    faults[kLink] = EndsIn(RequestState::TimedOut);
    Submit();
    Wait(1);
    client->BeginMatch();
    linked = true;
    const std::size_t asked = authenticationTimes.size();
    Wait(200);
    EXPECT_EQ(authenticationTimes.size(), asked) << "not while the match is in play";
    // A 503 settles nothing: the score is kept for another try, and the result waits behind it.
    faults["post"] = Answers(503);
    client->PostScoreData("post", WriteJson(Kestrune::Model::SerializedData::ScoreData{"m1", 5}));
    client->EndGamePost("post", WriteJson(Kestrune::Model::SerializedData::ResultData{"m1"}));
    Wait(100);
    EXPECT_EQ(authenticationTimes.size(), asked) << "nor while its posts wait";
    EXPECT_FALSE(client->isAMember);

    faults["post"] = Answers(200, "{}");
    // By now 301 s have passed since the loss, more than the 300 s within which asking ends
    // without a match. An ask in this wait shows that the time of the match is not counted.
    Wait(400);
    EXPECT_GT(authenticationTimes.size(), asked);
    EXPECT_TRUE(client->isAMember) << "the asks go on for their full time after the match";
}

TEST_F(Login, TheTokensAskedForAfterALostLinkStopAtANewTryALogoutOrAfterAFewMinutes) {
    Open();
    faults[kUnlink] = Answers(200);
    // Each step runs 20 s after the loss, when tokens have been asked for at 0, 5 and 15 s and the
    // next is due at 35 s. The logout is called directly, because LoginLogoutClick shows a guest
    // the login instead.
    const struct {
        const char* name;
        std::function<void()> step;
        float thenSeconds;
        double askedForAtLeast = 0;
    } ends[] = {
        {"time is up", [] {}, 400, 200},
        {"a new try that is refused",
         [&] {
             faults[kLink] = Answers(400, R"({"message":"No such login"})");
             Submit();
         },
         1},
        {"a logout", [&] { panel->OnClickLogout(); }, 1},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        linked = false;
        faults[kLink] = EndsIn(RequestState::Error);
        Submit();
        const double lost = GameTime::Now();
        Wait(20);
        end.step();
        Wait(end.thenSeconds);
        EXPECT_LE(authenticationTimes.back() - lost, 300);
        // Waits that kept doubling would ask at 75, 155 and 315 s, none of them between 200 and
        // 300, so the first row also shows that their growth stops.
        EXPECT_GE(authenticationTimes.back() - lost, end.askedForAtLeast);

        // The service completes the first link only now, and no token is asked for that would say so.
        const std::size_t asked = authenticationTimes.size();
        linked = true;
        Wait(600);
        EXPECT_EQ(authenticationTimes.size(), asked);
        EXPECT_FALSE(client->isAMember);
        EXPECT_EQ(panel->loginOutText->GetText(), "Login");
    }
}

TEST_F(Login, TheServicesReasonForRefusingTheDeviceIsShown) {
    Open();
    const std::string token = client->GETAuthToken();
    faults[kAuthenticate] = Answers(403, R"({"code":"barred","message":"This device may not play"})");
    client->StartRoutine(client->StartDeviceAuthentication());
    Wait(1);
    EXPECT_EQ(panel->errorText->GetText(), "This device may not play");
    EXPECT_EQ(client->GETAuthToken(), token);
    EXPECT_TRUE(log.Contains("Device: ***"));
}

TEST_F(Login, ALogoutClearsTheAccountAndNoLateReplyBringsItBack) {
    linked = true;
    Open();
    EXPECT_EQ(panel->loginOutText->GetText(), "Logout");
    // Holds back the calls below and also the token asked for after the logout, which is served by
    // hand further down.
    faults["*"] = Hangs;
    client->GetUsername();
    client->GetCoins();
    client->GetAllFriendsData("friends");
    panel->LoginLogoutClick();
    EXPECT_EQ(PathOf(Last()), kUnlink);
    EXPECT_EQ(Last().request.method, HttpMethod::Get);
    EXPECT_EQ(Last().request.body, R"({"id":")" + device.identifier + R"("})");
    EXPECT_THAT(Last().request.headers, ElementsAre(Pair("Authorization", _)));

    Last().Reply(200);
    Frame();
    // The three calls made before the logout. One body has the fields for both a name and a
    // balance, so a reply that got through would show in the checks.
    for (const int late : {0, 1, 2}) http.calls[late]->Reply(200, R"({"user":{"username":"Ada"},"coins":1234})");
    Frame();
    EXPECT_THAT(heard, ElementsAre("guest", "logged out", "home"));
    EXPECT_FALSE(client->isAMember || client->signedIn);
    EXPECT_EQ(client->GETAuthToken(), "");
    EXPECT_THAT(settings.values, IsEmpty());
    EXPECT_EQ(player->FullName + player->InviteLink + panel->emailInput->GetText(), "");
    EXPECT_EQ(player->Coins, 0);
    EXPECT_EQ(panel->loginOutText->GetText(), "Login");

    linked = false;
    faults.clear();
    // The logout led to this request for a new token. Answered with `linked` false, it makes the
    // client a guest; `at` throws if there was no such request.
    Serve(*http.To(kAuthenticate).at(0));
    Frames(5);
    EXPECT_EQ(player->FullName, "Guest");
    panel->LoginLogoutClick();
    EXPECT_EQ(heard.back(), "showLogin");
}

TEST_F(Login, ARefusedLogoutLeavesThePlayerLoggedIn) {
    linked = true;
    Open();
    // With the token expired the unlinking is refused, and the account must not be cleared before
    // the service has agreed.
    ExpireToken();
    panel->LoginLogoutClick();
    Wait(1);
    EXPECT_EQ(panel->errorText->GetText(), "Expired");
    EXPECT_EQ(panel->loginOutText->GetText(), "Logout");
    EXPECT_TRUE(client->signedIn);
}

}  // namespace
}  // namespace Solitaire::GameScripts
