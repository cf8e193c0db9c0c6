/*
 * Follows the client's token through its life: fetched at the start, stored sealed, renewed when a
 * call is refused, and asked for ever more slowly while the service is in trouble. The faults,
 * keyed by path, decide how the simulated service answers, and the tests then read the recorded
 * calls, the events heard and the times of authentication. Most tests call Start first, so that
 * they begin with a working token. The later ones bound how many calls an outage may cause.
 */
#include <algorithm>

#include "engine/game_time.h"
#include "service/client_fixture.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;
using Authentication = ClientFixture;

TEST_F(Authentication, TheStartBringsATokenAndThenTheAccount) {
    // The service knows this device as a member's.
    linked = true;
    client->OnMembershipChanged.Subscribe(Note("membership"));
    Wait(1);

    const Call& first = *http.calls[0];
    EXPECT_EQ(PathOf(first), kAuthenticate);
    EXPECT_EQ(first.request.method, HttpMethod::Post);
    EXPECT_THAT(first.request.headers, ElementsAre(Pair("Content-Type", "application/json; charset=UTF-8"),
                                                   Pair("Authorization", std::string("Basic ") + kCredential)));
    EXPECT_EQ(first.request.body, R"({"id":")" + device.identifier + R"("})");
    // The second call goes out while there is no token yet, so nothing follows "Bearer ".
    EXPECT_EQ(http.calls[1]->Header("Authorization"), "Bearer ");
    EXPECT_THAT(authenticationTimes, SizeIs(1));

    EXPECT_TRUE(client->isAMember && client->signedIn);
    EXPECT_THAT(heard, ElementsAre("membership"));
    EXPECT_EQ(player->FullName, "Ada");
    EXPECT_EQ(player->Coins, 1234);
    EXPECT_EQ(player->GetUserLogin(), "ada");
    // The settings hold the tokens sealed, so they have to be unsealed before comparing.
    EXPECT_EQ(crypto.Unseal(settings.GetString("vqsolitaire_authtoken")), validToken);
    EXPECT_EQ(crypto.Unseal(settings.GetString("vqsolitaire_refreshtoken")), "refresh-me");
    // The request's body is logged with the device's identifier masked, though it was sent in
    // full.
    EXPECT_THAT(log.Lines(),
                IsSupersetOf({std::string(kApi) + kAuthenticate, std::string(R"({"id":"***"})"), std::string("member"),
                              std::string("userInfo: member True"), std::string("SetUserLogin: ada")}));
}

TEST_F(Authentication, AStoredTokenServesOnlyIfThisDeviceSealedIt) {
    // Stored without a seal, so it is read as no token at all.
    settings.SetString("vqsolitaire_authtoken", "planted");
    EXPECT_EQ(client->GETAuthToken(), "");
    settings.SetString("vqsolitaire_authtoken", crypto.Seal("earlier"));
    Frame();
    // A sealed token from an earlier run is used at once, in the first call for the account.
    EXPECT_EQ(http.To("account")[0]->Header("Authorization"), "Bearer earlier");
}

/// A member's token stored by an earlier run; the service now knows the device as a member's or as a guest's.
struct StoredMember : ClientFixture, WithParamInterface<bool> {};

TEST_P(StoredMember, SpeaksForTheAccountOnlyUntilThisRunsFirstToken) {
    const std::string payload = R"({"usn":"ada","ust":"member"})";
    // Three parts between dots, of which the middle one carries the name and the kind of account.
    settings.SetString("vqsolitaire_authtoken", crypto.Seal("h." + crypto.EncodeBase64(payload) + ".s"));
    client->OnMembershipChanged.Subscribe(Unowned([this](bool is) { heard.push_back(is ? "member" : "guest"); }));
    // Screens drop what they show of a member whose device turns out to be a guest's now.
    client->OnAccountChanged.Subscribe(Unowned([this] { heard.push_back("account changed"); }));
    // Leaves the authentication open, so that the stored token is all the client has to go by.
    faults[kAuthenticate] = Hangs;
    Frame();
    EXPECT_TRUE(client->isAMember && client->signedIn);
    EXPECT_EQ(player->FullName, "ada");

    linked = GetParam();
    faults.clear();
    // Answers the request that was left hanging, now that the fault is gone.
    Serve(*http.To(kAuthenticate).at(0));
    Frames(3);
    EXPECT_EQ(client->isAMember, linked);
    EXPECT_EQ(client->signedIn, linked);
    // A member's loads that failed while the service was out are made again.
    if (linked) {
        EXPECT_THAT(heard, ElementsAre("member"));
    } else {
        // There is no "member" ahead of these, so taking up the stored token raised no event. The
        // one heard in the other branch therefore comes from this run's first token.
        EXPECT_THAT(heard, ElementsAre("guest", "account changed"));
    }
}

INSTANTIATE_TEST_SUITE_P(, StoredMember, Bool(),
                         [](const auto& info) { return info.param ? "StillLinked" : "NowAGuest"; });

TEST_F(Authentication, TokensOfOddShapes) {
    struct Row {
        std::string token;
        bool adopted;
        std::string login;
    };
    // A token is adopted even if its payload cannot be read, but then there is no login. The third
    // one uses the URL-safe alphabet, with `-` and `_` and no padding. A line break is refused, as
    // it would end the Authorization header and begin another. The refused rows come last, when an
    // adopted token is held.
    const Row rows[] = {
        {"opaque", true, ""},
        {"h.bm90IGpzb24.s", true, ""},
        {"h.eyJ1c24iOiI_Pz4-Pn5-In0.s", true, "?\?>>>~~"},
        {"h.eyJ1c24iOiJhYmMifQ.s", true, "abc"},
        {"", false},
        {"a\r\nHost: elsewhere", false},
    };
    // Each token is then handed over by the test itself, as the reply to the latest request.
    faults["*"] = Hangs;
    Frame();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.token);
        client->StartRoutine(client->StartDeviceAuthentication());
        Wait(5);
        // Counted just before the reply, so that the difference is the calls which the new token
        // sets off.
        const std::size_t before = http.calls.size();
        http.To(kAuthenticate).back()->Reply(200, WriteJson(VelquinConnect::AuthData{row.token}));
        Frame();
        EXPECT_EQ(client->GETAuthToken() == row.token, row.adopted);
        if (!row.adopted) continue;
        EXPECT_EQ(player->GetUserLogin(), row.login);
        EXPECT_EQ(http.calls.size() - before, row.login.empty() ? 1 : 2) << "the balance needs a readable payload";
    }
}

TEST_F(Authentication, EachRefusedCallIsRepeatedOnceAfterOneRenewal) {
    Start();
    ExpireToken();
    // Holds the renewal open, to show what the refused calls do in the meantime.
    faults[kAuthenticate] = Hangs;
    const ServiceCall search = Watched(client->GetFreeOrPaidGame("paid"));
    Watched(client->PostChallengeFriendData("challenge", "{1}"));
    Wait(40);
    // Two refusals lead to a single renewal, and neither call is repeated before it is answered.
    ASSERT_THAT(Paths(), ElementsAre("paid", "challenge", kAuthenticate));
    EXPECT_TRUE(search.IsPending());

    faults.clear();
    Serve(Last());
    Frame();
    ASSERT_THAT(http.To("paid"), SizeIs(2));
    ASSERT_THAT(http.To("challenge"), SizeIs(2));
    EXPECT_EQ(http.To("paid")[1]->Header("Authorization"), "Bearer " + validToken);
    // The repeat carries the first call's body along with the new token.
    EXPECT_EQ(http.To("challenge")[1]->request.body, "{1}");

    http.To("paid")[1]->Reply(200);
    // A second refusal, now with a fresh token, fails the call instead of starting another round.
    http.To("challenge")[1]->Reply(401);
    Wait(60);
    EXPECT_THAT(heard, ElementsAre("freeOrPaidGame", "refused"));
    EXPECT_THAT(http.To("challenge"), SizeIs(2));
}

TEST_F(Authentication, ACallThatMayHaveBeenChargedIsNeverRepeated) {
    Start();
    // In these four endings the client cannot tell whether the service acted on the call, so a
    // repeat might charge twice.
    for (const auto state :
         {RequestState::Error, RequestState::Aborted, RequestState::ConnectionTimedOut, RequestState::TimedOut}) {
        client->GetFreeOrPaidGame("paid");
        Last().Fail(state);
    }
    ExpireToken();
    // Brings about a renewal, which must not bring back the four earlier calls.
    client->GetCoins();
    Wait(60);
    EXPECT_THAT(authenticationTimes, SizeIs(1));
    EXPECT_THAT(http.To("paid"), SizeIs(4));
}

TEST_F(Authentication, ARefusedSearchIsNotRepeatedOnceItsLobbyHasGone) {
    Start();
    ExpireToken();
    client->GetFreeOrPaidGame("paid");
    // The scene changes while the search is still waiting to be repeated.
    LoadScene(0);
    Wait(5);
    EXPECT_THAT(http.To("paid"), SizeIs(1));
}

TEST_F(Authentication, AFailedRenewalFailsTheCallsThatWaitForIt) {
    Start();
    ExpireToken();
    faults[kAuthenticate] = Answers(503, "{}");
    Watched(client->GetFreeOrPaidGame("paid"));
    Frames(3);
    EXPECT_THAT(heard, ElementsAre("refused"));
    faults.clear();
    // Time enough for a later renewal to succeed, which must not revive the failed call.
    Wait(5);
    EXPECT_THAT(http.To("paid"), SizeIs(1)) << "the player has been told that it failed";
}

/// Ways for a service to be broken, by the path that they strike.
struct Trouble {
    const char* name;
    // The key "*" strikes every path.
    std::map<std::string, std::function<void(ClientFixture::Call&)>> faults;
    // False where the token still proves itself on other calls, so that the series of waits is not
    // checked.
    bool tokensAreUseless = true;
};

const Trouble kTroubles[] = {
    {"Down", {{"*", EndsIn(RequestState::Error)}}},
    {"TimingOut", {{"*", EndsIn(RequestState::TimedOut)}}},
    {"RefusingAll", {{"*", Answers(401, "{}")}}},
    {"Failing", {{"*", Answers(500, "oops")}}},
    {"Nonsense", {{"*", Answers(200, "<html>")}}},
    {"RefusingTheBalance", {{"account/financials", Answers(401)}}},
    {"RefusingEveryToken",
     {{"account", Answers(401)}, {"account/financials", Answers(401)}, {"friends/info", Answers(401)}}},
    {"HangingUpOnTheLink", {{"friends/info", EndsIn(RequestState::Error)}}},
    {"AbortingTheBalance", {{"account/financials", EndsIn(RequestState::Aborted)}}, false},
};

struct InTrouble : ClientFixture, WithParamInterface<Trouble> {};

TEST_P(InTrouble, AnIdleLobbyBacksOffAndRecoversAtThePlayersNextStep) {
    linked = true;
    faults = GetParam().faults;
    // The lobby is left to itself here, so these calls are the client's own.
    Wait(60);
    EXPECT_LE(http.calls.size(), 30u);
    Wait(65);
    // The player is sent home once at most, however many attempts fail.
    EXPECT_LE(std::ranges::count(heard, "home"), 1);
    if (GetParam().tokensAreUseless) {
        std::vector<int> waits;
        for (std::size_t i = 1; i < authenticationTimes.size(); ++i) {
            // The hundredth keeps a wait of 1.999 s from being cut down to 1.
            waits.push_back(static_cast<int>(authenticationTimes[i] - authenticationTimes[i - 1] + 0.01));
        }
        // The wait doubles up to 16 and is then held at 30. The waits sum to 31 + 90 = 121 s,
        // within the 125 s that have passed; a ninth would end at 151.
        EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 16, 30, 30, 30));
    }

    faults.clear();
    // A step by the player is tried at once, without sitting out the current wait, so ten frames
    // are enough.
    AsPlayer([&] { client->GetUsername(); });
    Frames(10);
    EXPECT_TRUE(client->isAMember);
    EXPECT_EQ(player->FullName, "Ada");
    EXPECT_EQ(player->Coins, 1234);
}

/// The tokens that the game asks for after a lost link add a few calls to an outage's.
TEST_P(InTrouble, ALostLinkKeepsTheCallsOfAnOutageWithinBounds) {
    Start();
    faults = GetParam().faults;
    // Added to the outage's own faults: the link gets no answer, so the client cannot know whether
    // it was made.
    faults["account/link/email"] = EndsIn(RequestState::TimedOut);
    client->StartAuthentication("ada@site.test", "secret");
    Wait(60);
    EXPECT_LE(http.calls.size(), 30u);
    for (int minute = 1; minute <= 10; ++minute) {
        // Cleared so that each minute is judged alone. After the first one, at most 6 calls a
        // minute are allowed.
        http.calls.clear();
        Wait(60);
        EXPECT_LE(http.calls.size(), 6u) << minute;
    }
}

INSTANTIATE_TEST_SUITE_P(, InTrouble, ValuesIn(kTroubles), [](const auto& info) { return info.param.name; });

TEST_F(Authentication, AServiceThatFailsAtRandomCannotStirUpAStorm) {
    std::vector<double> times;
    faults["*"] = [&](Call& call) {
        times.push_back(GameTime::Now());
        // One of six endings, two of them a good token, so that successes keep breaking up the
        // failures.
        const std::function<void(Call&)> ends[] = {Answers(401),
                                                   EndsIn(RequestState::Error),
                                                   EndsIn(RequestState::Aborted),
                                                   Answers(500),
                                                   Answers(200, R"({"token":"h.e30.s"})"),
                                                   Answers(200, R"({"token":"h.e30.s"})")};
        // The upper bound has to be exclusive, as the last index is 5.
        ends[random.Range(0, 6)](call);
    };
    for (int minute = 0; minute < 100; ++minute) {
        client->GetUsername();
        // 240 frames of 0.25 s make one minute, each begun by a request of the player's kind.
        Frames(240, 0.25f);
    }
    // Without enough calls the check below would prove little or nothing.
    ASSERT_GT(times.size(), 300u);
    // Compares each call with the 60th before it: any 61 calls in a row must span more than 60 s.
    for (std::size_t i = 60; i < times.size(); ++i) ASSERT_GT(times[i] - times[i - 60], 60);
}

TEST_F(Authentication, EachOutageSendsTheLobbyHomeOnce) {
    Start();
    // What is heard is not cleared between rounds, so the expected count is the running total.
    for (const int outages : {1, 2}) {
        faults["*"] = EndsIn(RequestState::TimedOut);
        // Three failing steps in one outage still send the lobby home once.
        for (int step = 0; step < 3; ++step) AsPlayer([&] { client->GetGameHistory(0); });
        Wait(1);
        EXPECT_EQ(std::ranges::count(heard, "home"), outages);
        faults.clear();
        // A call that succeeds marks the end of the outage, after which the next one may send the
        // lobby home again.
        AsPlayer([&] { client->GetUsername(); });
        Wait(1);
    }
}

TEST_F(Authentication, ATokenThatServedWellIsRenewedWithoutDelay) {
    faults["*"] = EndsIn(RequestState::Error);
    // The waits have grown by now: attempts fall at 1, 3, 7, 15 and 31 s, and the next near 61 s,
    // within the 30 s that follow.
    Wait(40);
    faults.clear();
    Wait(30);
    EXPECT_EQ(player->FullName, "Guest") << "the lobby heals by itself";
    Start();
    ExpireToken();
    client->GetCoins();
    Frame();
    // The renewal comes within one frame, so the good token has done away with the long wait of
    // the outage.
    EXPECT_THAT(authenticationTimes, SizeIs(1));
}

}  // namespace
}  // namespace Solitaire::GameScripts
