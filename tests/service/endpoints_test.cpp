/*
 * Checks the client's calls against the fake service: what goes on the wire, who hears how a call
 * ended, and what is logged. Two tests drive a table of calls through success, refusal and
 * timeout; Asking wraps each call so that a row can be run again, and SettleMatchPosts clears
 * leftovers between runs. The remaining tests cover unreadable replies, overlapping and cancelled
 * calls, gates, links, the network banner and a client without a service.
 */
#include <algorithm>

#include "service/client_fixture.h"
#include "service/records/friends.h"
#include "service/records/match.h"

namespace Solitaire::GameScripts {
namespace {

using namespace ::testing;
using namespace Kestrune::Model::SerializedData;
using Client = VelquinConnect;

constexpr char kBody[] = R"({"gameId":"m1"})";

struct Endpoints : ClientFixture {
    /// A score or result of the match left without an answer is sent again, and a later post of the match waits for
    /// it: the service takes whatever is out or comes, so that none of them holds up the next call.
    void SettleMatchPosts() {
        for (const char* path : {"p", "game/score", "game/result"}) {
            // The entry answers posts that go out during the frames below, while the inner loop
            // answers those already waiting.
            faults[path] = Answers(200, "{}");
            for (Call* call : http.To(path)) {
                if (!call->result) call->Reply(200, "{}");
            }
        }
        Frames(12, 30);
        // Left in place, these entries would also answer calls to the same paths in later tests
        // steps, which expect to choose the ending themselves.
        for (const char* path : {"p", "game/score", "game/result"}) faults.erase(path);
    }
};

// Copies the member pointer and its arguments, so the result can be called repeatedly:
// Asking(&Client::GetGameHistory, 2) gives a function that runs client.GetGameHistory(2). Default
// arguments do not apply through a member pointer, so every parameter has to be passed.
template <class Method, class... Args>
std::function<ServiceCall(Client&)> Asking(Method method, Args... arguments) {
    return [=](Client& client) { return (client.*method)(arguments...); };
}

/// The verb, the path, "json" if that type is declared, and the body.
std::string Wire(const ClientFixture::Call& call) {
    // Indexed by the value of HttpMethod, so the order must match the enum.
    constexpr const char* kVerbs[] = {"GET", "POST", "PUT"};
    // The parentheses make a string first; without them, adding ' ' to the const char* would move
    // the pointer by 32.
    std::string wire = kVerbs[static_cast<int>(call.request.method)] + (' ' + ClientFixture::PathOf(call));
    const std::string type = call.Header("Content-Type");
    if (!type.empty()) wire += type == "application/json; charset=UTF-8" ? " json" : " " + type;
    // A body that is present but empty still leaves a trailing space, which tells it from no body
    // at all.
    return call.request.body ? wire + ' ' + *call.request.body : wire;
}

// Each row is asked three times, ending in a 200, a 500 and a timeout, and the request itself is
// checked every time.
TEST_F(Endpoints, EachHasItsWireFormAndItsReceivers) {
    struct Row {
        std::function<ServiceCall(Client&)> ask;
        std::string wire;
        // Names expected in heard, in order. The failure name that Watched adds is not listed
        // here. Members left out of a row stay empty or false, so a row with just a call and a
        // wire form expects no route to be told.
        std::vector<std::string> onSuccess, onRefusal;
        bool homeOnTimeOut = false;
    };
    const std::string post = std::string("POST p ") + kBody, body = kBody;
    const ReplyCallback callback = Note("callback");
    // Row order matters: DBSetScore and FinishGameDB send the gameID "old", which this test
    // supplies only through its success reply, so they must come after rows that have received it.
    const Row rows[] = {
        {Asking(&Client::GetUsername), "GET account"},
        {Asking(&Client::GetCoins), "GET account/financials", {}, {}, true},
        {Asking(&Client::GetInviteLink), "GET friends/info"},
        {Asking(&Client::GetGameHistory, 2), R"(POST game/history json {"start_record":2})", {"historyPage"}, {}, true},
        {Asking(&Client::GETLeaderBoardHistory, "w"),
         R"(POST vqtournament/game/leaderboard json {"tournamentId":"w"})",
         {"leaderboard"},
         {},
         true},
        {Asking(&Client::GetTournamentData, "p"), "GET p", {"tournamentState"}},
        {Asking(&Client::GetNewTournamentGame), "GET vqtournament/game/find", {}, {}, true},
        {Asking(&Client::GetNewBeatTheScoreGame),
         "GET vqtournament/beatthescore/game/find",
         {"beatTheScoreGame"},
         {},
         true},
        {Asking(&Client::GetBeatTheScoreData, "p"), "GET p", {"beatTheScoreState"}, {"noBeatTheScore"}},
        {Asking(&Client::GetFreeOrPaidGame, "p"), "GET p", {"freeOrPaidGame"}},
        {Asking(&Client::PostScoreData, "p", body), post},
        {Asking(&Client::EndGamePost, "p", body), post, {"matchResult"}},
        {Asking(&Client::GetNewGame), "GET game/find", {}, {}, true},
        {Asking(&Client::DBSetScore), R"(POST game/score json {"gameID":"old","score":0})"},
        {Asking(&Client::FinishGameDB), R"(POST game/result json {"gameID":"old"})"},
        {Asking(&Client::ChangeUserInfo, body, callback), "PUT account " + body, {"callback"}, {"callback"}},
        {Asking(&Client::UpdatePlayWithFriendsOnly, body, callback),
         "POST friends/info " + body,
         {"callback"},
         {"callback"}},
        {Asking(&Client::GetMyAccountData, "p"), "GET p", {"accountData"}},
        {Asking(&Client::GetData, player, "p"), "GET p", {"generic"}, {"generic"}},
        {Asking(&Client::GetGameNotifications), "GET game/notifications", {"notifications"}},
        {Asking(&Client::PostGameNotificationShown, body), "POST game/shown " + body, {"notificationShown"}},
        {Asking(&Client::PostGameNotificationShownAll, body), "POST game/shownall " + body, {"allNotificationsShown"}},
        {Asking(&Client::GetGameResult, "p", body), post, {"result event"}},
        {Asking(&Client::GetAllFriendsData, "p"), "GET p", {"friends"}},
        {Asking(&Client::SendFriendRequest, "p"), "GET p", {"receivedRequests"}},
        {Asking(&Client::GetSentRequestsData, "p"), "GET p", {"sentRequests"}},
        {Asking(&Client::PostChallengeFriendData, "p", body),
         post,
         {"challengePosted"},
         {"showDeposit", "challengePosted"}},
        {Asking(&Client::PostAcceptOrDenyRequest, "p", body), post, {"requestAnswered"}, {"requestAnswered"}},
        {Asking(&Client::RemoveFriend, "p", body), post, {"friendRemoved"}},
        {Asking(&Client::AddFriend, "p", body), post, {"friendAdded"}, {"friendAdded"}},
        {Asking(&Client::PostAcceptChallengeData, "p", body), post, {"challengeAccepted"}},
        {Asking(&Client::PostRejectChallengeData, "p", body), post, {"challengeRejected"}},
        {Asking(&Client::GetAllChallenges, "p", body), post, {"challenges"}},
        {Asking(&Client::GetFriendJostraData, "p", body), post, {"headToHead"}},
        {Asking(&Client::GetTasksData, "p"), "GET p", {"tasks"}},
        {Asking(&Client::GetCompletedTasksData, "p"), "GET p", {"completedTasks"}},
    };
    // Has to precede Start, because the token issued there carries the member status.
    linked = true;
    Start();
    player->_matchId = "m1";
    client->OnGetDataRequestFinished.Subscribe(
        Bind(player, [this](const ServiceReply&) { heard.push_back("generic"); }));
    // GetData is asked on behalf of player, so only the subscriber bound to player may hear; this
    // one would show up as an extra name.
    client->OnGetDataRequestFinished.Subscribe(Note("generic, to a screen that did not ask"));
    client->OnGetResultRequestSuccess.Subscribe(Note("result event"));

    for (const Row& row : rows) {
        SCOPED_TRACE(row.wire);
        const auto heardWhen = [&](const std::function<void(Call&)>& end) {
            // Settling comes before the clear because the answers it gives can add names to heard.
            SettleMatchPosts();
            heard.clear();
            const ServiceCall call = Watched(row.ask(*client));
            EXPECT_EQ(Wire(Last()), row.wire);
            EXPECT_EQ(Last().Header("Authorization"), "Bearer " + validToken);
            EXPECT_TRUE(call.IsPending());
            // No frame has passed since the call was made, so the client has not taken up a result
            // yet and end decides the outcome, even on paths that Serve answers itself.
            end(Last());
            Frames(4);
            EXPECT_FALSE(call.IsPending());
            return heard;
        };
        // Routes are told before the watcher, so the failure name goes last: a refused
        // PostChallengeFriendData gives showDeposit, challengePosted, refused.
        const auto then = [](std::vector<std::string> names, std::string last) {
            names.push_back(last);
            return names;
        };
        // One reply fits all rows; its tournamentId and game_id equal the _matchId set above.
        EXPECT_EQ(heardWhen(Answers(200, R"({"tournamentId":"m1","game_id":"m1","gameID":"old"})")), row.onSuccess);
        EXPECT_EQ(heardWhen(Answers(500, "{}")), then(row.onRefusal, "refused"));
        // The bool serves as the element count: true gives {"home", "no reply"}, false just {"no
        // reply"}.
        EXPECT_EQ(heardWhen(EndsIn(RequestState::TimedOut)),
                  then(std::vector<std::string>(row.homeOnTimeOut, "home"), "no reply"));
        AsPlayer([&] { client->GetCoins(); });
        Frames(2);
        SettleMatchPosts();
    }
}

TEST_F(Endpoints, EachLogsWhatItSendsAndHowItEnded) {
    /// How many lines name the body of a success, the body of a refusal, and a call that timed out.
    struct Told {
        long success, refusal, silence;
    };
    // A refusal's body is expected in two lines under kAll and in one under kBodyOnSuccessOnly;
    // kNothing is for calls whose endings must leave neither body nor timeout message in the log.
    constexpr Told kAll{1, 2, 1}, kBodyOnSuccessOnly{1, 1, 1}, kNothing{0, 0, 0};
    struct Row {
        std::function<ServiceCall(Client&)> ask;
        // The exact lines logged by the time the call returns, before any reply; empty means that
        // asking logs nothing.
        std::vector<std::string> sent;
        Told told = kAll;
    };
    const std::string url = std::string(kApi) + "p", body = kBody, json = R"({"start_record":2})";
    const ReplyCallback callback = Note("callback");
    const Row rows[] = {
        {Asking(&Client::GetUsername), {}, kNothing},
        {Asking(&Client::GetCoins), {}, kBodyOnSuccessOnly},
        {Asking(&Client::GetInviteLink), {}, kNothing},
        {Asking(&Client::GetGameHistory, 2), {json, std::string(kApi) + "game/history"}},
        {Asking(&Client::GETLeaderBoardHistory, "w"),
         {R"({"tournamentId":"w"})", std::string(kApi) + "vqtournament/game/leaderboard"}},
        {Asking(&Client::GetTournamentData, "p"), {}},
        {Asking(&Client::GetNewTournamentGame), {std::string(kApi) + "vqtournament/game/find"}},
        {Asking(&Client::GetNewBeatTheScoreGame), {std::string(kApi) + "vqtournament/beatthescore/game/find"}},
        {Asking(&Client::GetBeatTheScoreData, "p"), {}},
        {Asking(&Client::GetFreeOrPaidGame, "p"), {}},
        {Asking(&Client::PostScoreData, "p", body), {"PostScoreData", url, body}},
        {Asking(&Client::EndGamePost, "p", body), {"EndGamePost", url, body}},
        {Asking(&Client::GetNewGame), {std::string(kApi) + "game/find"}},
        {Asking(&Client::DBSetScore), {R"({"gameID":"old","score":0})"}},
        {Asking(&Client::FinishGameDB), {}},
        {Asking(&Client::ChangeUserInfo, body, callback), {}},
        {Asking(&Client::UpdatePlayWithFriendsOnly, body, callback), {}, kNothing},
        {Asking(&Client::GetMyAccountData, "p"), {}},
        {Asking(&Client::GetData, player, "p"), {}},
        {Asking(&Client::GetGameNotifications), {}},
        {Asking(&Client::PostGameNotificationShown, body), {body}},
        {Asking(&Client::PostGameNotificationShownAll, body), {}},
        {Asking(&Client::GetGameResult, "p", body), {}},
        {Asking(&Client::GetAllFriendsData, "p"), {url}},
        {Asking(&Client::SendFriendRequest, "p"), {url}},
        {Asking(&Client::GetSentRequestsData, "p"), {}},
        {Asking(&Client::PostChallengeFriendData, "p", body), {}},
        {Asking(&Client::PostAcceptOrDenyRequest, "p", body), {}},
        {Asking(&Client::RemoveFriend, "p", body), {url, body}},
        {Asking(&Client::AddFriend, "p", body), {}},
        {Asking(&Client::PostAcceptChallengeData, "p", body), {}},
        {Asking(&Client::PostRejectChallengeData, "p", body), {}},
        {Asking(&Client::GetAllChallenges, "p", body), {url}},
        {Asking(&Client::GetFriendJostraData, "p", body), {}},
        {Asking(&Client::GetTasksData, "p"), {}},
        {Asking(&Client::GetCompletedTasksData, "p"), {}},
    };
    linked = true;
    Start();
    player->_matchId = "m1";
    const auto countSince = [&](std::size_t from, std::string_view part) {
        return std::ranges::count_if(log.Lines(from),
                                     [&](const std::string& line) { return line.find(part) != std::string::npos; });
    };

    for (std::size_t index = 0; index < std::size(rows); ++index) {
        SCOPED_TRACE("row " + std::to_string(index));
        const Row& row = rows[index];
        const auto countWhen = [&](const std::function<void(Call&)>& end, std::string_view part) {
            SettleMatchPosts();
            // Taken after settling, so that lines from leftover posts are not counted for this
            // call.
            const std::size_t from = log.Lines().size();
            row.ask(*client);
            EXPECT_EQ(log.Lines(from), row.sent);
            end(Last());
            Frames(4);
            return countSince(from, part);
        };
        // "fine" and "alas" occur only in the reply bodies, so a line that contains one shows that
        // the body was logged.
        EXPECT_EQ(
            countWhen(Answers(200, R"({"tournamentId":"m1","game_id":"m1","gameID":"old","echo":"fine"})"), "fine"),
            row.told.success);
        EXPECT_EQ(countWhen(Answers(500, R"({"echo":"alas"})"), "alas"), row.told.refusal);
        EXPECT_EQ(countWhen(EndsIn(RequestState::TimedOut), "Processing the request Timed Out!"), row.told.silence);
        SettleMatchPosts();
    }
}

TEST_F(Endpoints, AnUnreadableReplyFailsTheCallAndChangesNothing) {
    Start();
    // "match" would appear in heard if Read accepted the cut-off {"game_id": below.
    client->routes.freeOrPaidGame = Unowned([&](const ServiceReply& reply) {
        if (reply.Read<VqFindGame>()) heard.push_back("match");
    });
    // 4294967296 is 2^32, which a narrowing to 32 bits would turn into 0 instead of a failure. The
    // other bodies are not JSON, have the wrong shape, lack what the call needs, break off or are
    // empty.
    const std::pair<std::function<ServiceCall(Client&)>, std::string> rows[] = {
        {Asking(&Client::GetCoins), R"({"coins":4294967296})"},
        {Asking(&Client::GetUsername), "<html>"},
        {Asking(&Client::GetGameHistory, 0), R"({"game":7})"},
        {Asking(&Client::GetNewTournamentGame), "{}"},
        {Asking(&Client::GetFreeOrPaidGame, "p"), R"({"game_id":)"},
        {Asking(&Client::GetGameNotifications), "[]"},
        {Asking(&Client::GetGameNotifications), ""},
        {Asking(&Client::GetFriendJostraData, "p", "{}"), ""},
        {Asking(&Client::GetCompletedTasksData, "p"), ""},
    };
    for (const auto& [ask, body] : rows) {
        heard.clear();
        Watched(ask(*client));
        Last().Reply(200, body);
        Frame();
        EXPECT_THAT(heard, ElementsAre("unreadable")) << PathOf(Last());
    }
    // The values Serve gave the guest during Start; the bad replies must not replace them.
    EXPECT_EQ(player->Coins, 5);
    EXPECT_EQ(player->FullName, "Guest");
    // One for each of the three rows with an empty body.
    EXPECT_EQ(log.Count("Empty Data"), 3);
}

TEST_F(Endpoints, AReplyKnowsItsRequest) {
    using GUI::MyAccount::DataHandlers::FriendRequest;
    Start();
    // Captured by reference, since the route is set before the second call exists; it must be
    // assigned before any reply is delivered.
    ServiceCall second;
    client->routes.requestAnswered = Unowned([&](const ServiceReply& reply) {
        heard.push_back(reply.Request<FriendRequest>().friendid + (reply.Answers(second) ? ", second" : ""));
    });
    client->PostAcceptOrDenyRequest("p", WriteJson(FriendRequest{1, "bo"}));
    second = client->PostAcceptOrDenyRequest("p", WriteJson(FriendRequest{2, "cy"}));
    // Replies arrive in reverse order, so "cy" comes first; a route that took the latest request
    // for its own would report "cy" twice.
    for (const int index : {1, 0}) {
        http.calls[index]->Reply(200);
        Frame();
    }
    EXPECT_THAT(heard, ElementsAre("cy, second", "bo"));
}

TEST_F(Endpoints, NobodyHearsOfACancelledCallOrOfAnEarlierLobbys) {
    Start();
    client->GetFreeOrPaidGame("p");
    client->GetNewTournamentGame();
    client->GetGameHistory(0);
    client->PostChallengeFriendData("p", "{}");
    // Keeps Serve from answering with its own balance, so the 77 below is the reply that counts.
    faults["account/financials"] = Hangs;
    client->GetCoins();
    LoadScene(1);
    Watched(client->GetTasksData("p")).Cancel();

    for (const auto& call : http.calls) call->Reply(200, R"({"tournamentId":"t","coins":77})");
    // Replaces two of the replies before a frame delivers them. Call 2 is the history, whose
    // timeout would lead home, and call 3 the challenge, whose refusal would show the deposit
    // page; the earlier lobby must see neither.
    http.calls[2]->Fail(RequestState::TimedOut);
    http.calls[3]->Reply(402);
    Frame();
    EXPECT_THAT(heard, IsEmpty());
    // The reply to GetNewTournamentGame named "t", which must not be stored once its scene is
    // gone.
    EXPECT_EQ(player->_matchId, "");
    EXPECT_EQ(player->Coins, 77) << "the balance belongs to no scene";
}

TEST_F(Endpoints, GatesStopAtTheFirstThatIsClosed) {
    Start();
    const std::size_t from = log.Lines().size();
    client->AddFriend("p", "{}");
    EXPECT_THAT(http.calls, IsEmpty());
    // Opens one gate per round, after checking that it still blocks. With the AddFriend above,
    // that makes four routes heard: login twice, then enable location, then location blocked. The
    // final check passes and tells no route, but logs both location flags.
    for (bool* flag : {&client->isAMember, &client->isGeoEnabled, &client->isLocationAllowed}) {
        EXPECT_FALSE(client->PassesAllGates());
        *flag = true;
    }
    EXPECT_TRUE(client->PassesAllGates());
    EXPECT_THAT(heard, ElementsAre("showLogin", "showLogin", "showEnableLocation", "showLocationBlocked"));
    EXPECT_THAT(log.Lines(from),
                ElementsAre("Showing Login Screen", "Showing Login Screen", "isGeoEnabled: False",
                            "Showing enable location", "isGeoEnabled: True", "IsLocationAllowed: False",
                            "Showing location not allowed", "isGeoEnabled: True", "IsLocationAllowed: True"));
}

TEST_F(Endpoints, LinksToTheAccountSite) {
    // Asked before the start has brought a token, this must open nothing: openedUrls may hold only
    // the second request.
    client->DepositMoney();
    linked = true;
    Start();
    client->DepositMoney();
    EXPECT_THAT(device.openedUrls,
                ElementsAre("https://site.test/deposit/" + crypto.EncodeBase64(validToken) + "/solitaire"));
    // The link is percent-encoded by UTF-8 byte, so é becomes %C3%A9 and the slash %2F, while
    // UserLink keeps the text as received.
    EXPECT_EQ(player->InviteLink, "https://site.test/invite/solitaire/a%2Fb%20c%26%C3%A9");
    EXPECT_EQ(player->UserLink, "a/b c&é");
}

TEST_F(Endpoints, TheBannerFollowsTheNetworkWithinFiveSeconds) {
    client->NoInternetPanel = Show(Node().Inactive());
    // Offline comes first because the panel starts inactive; a check that never ran would fail in
    // the first round.
    for (const bool online : {false, true}) {
        device.online = online;
        Wait(5.1f);
        EXPECT_EQ(client->NoInternetPanel->IsActive(), !online);
    }
}

struct WithoutService : ClientFixture {
    WithoutService() : ClientFixture("") {}
};

TEST_F(WithoutService, NothingIsSentAndCallsFail) {
    const ServiceCall search = Watched(client->GetFreeOrPaidGame("p"));
    Watched(client->EndGamePost("p", kBody));
    // Long enough for a repeated attempt at the match post to show up, as a request or as a third
    // name in heard.
    Wait(40);
    EXPECT_THAT(http.calls, IsEmpty());
    EXPECT_THAT(heard, ElementsAre("not sent", "not sent"));
    EXPECT_FALSE(search.IsPending());
}

}  // namespace
}  // namespace Solitaire::GameScripts
