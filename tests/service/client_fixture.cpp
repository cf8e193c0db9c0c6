/*
 * Sets up the engine, the client and a fake service for the service tests, and plays the service's
 * part. Requests arrive in Serve, where an entry in faults answers first; otherwise it issues
 * tokens, turns away a bearer token other than the last one issued and answers three account GETs.
 * Routes append names to heard, which tests compare with the names they expect.
 */
#include "service/client_fixture.h"

#include "engine/game_time.h"
#include "engine/ui/button.h"

namespace Solitaire::GameScripts {

ClientFixture::ClientFixture(std::string apiUrl) {
    const Template empty = [] { return Node(); };
    engine.Scenes().Define({{"boot", empty}, {"lobby", empty}, {"match", empty}});
    LoadScene(1);
    http.server = [this](Call& call) { Serve(call); };

    const Node kept;
    client = &kept.Add<VelquinConnect>(VelquinConnect::Settings{apiUrl, kCredential, "https://site.test"});
    player = &kept.Add<MatchPlayer>();
    engine.Scenes().KeptRoot().AddChild(kept);

    ClientRoutes& routes = client->routes;
    // Like the real navigator, it asks for the account whenever it shows a slide.
    routes.showHome = Unowned([this] {
        heard.push_back("home");
        client->GetUsername();
    });
// NOTE(showLogin) becomes routes.showLogin = Note("showLogin"), so the names in heard are spelled
// like the members.
#define NOTE(route) routes.route = Note(#route)
    NOTE(showLogin), NOTE(showEnableLocation), NOTE(showLocationBlocked), NOTE(showDeposit), NOTE(freeOrPaidGame);
    NOTE(tournamentState), NOTE(beatTheScoreState), NOTE(noBeatTheScore), NOTE(beatTheScoreGame), NOTE(matchResult);
    NOTE(historyPage), NOTE(leaderboard), NOTE(accountData), NOTE(notifications), NOTE(notificationShown);
    NOTE(allNotificationsShown), NOTE(tasks), NOTE(completedTasks), NOTE(friends), NOTE(receivedRequests);
    NOTE(sentRequests), NOTE(friendRemoved), NOTE(challenges), NOTE(challengeAccepted), NOTE(challengeRejected);
    NOTE(headToHead), NOTE(friendAdded), NOTE(requestAnswered), NOTE(challengePosted);
#undef NOTE
}

void ClientFixture::Start() {
    Wait(11);
    http.calls.clear();
    authenticationTimes.clear();
}

void ClientFixture::LoadScene(int index) {
    engine.Scenes().Load(index);
    Frame();
}

void ClientFixture::AsPlayer(std::function<void()> step) {
    const Node button = Node().Fill();
    button.Add<Button>().onClick.Subscribe(Unowned(std::move(step)));
    Show(button);
    Frame();
    Tap(button.Object());
    button->Destroy();
}

std::string ClientFixture::IssueToken() {
    // The frame count in exp makes tokens of different frames differ, so an earlier one stops
    // matching validToken.
    const std::string payload = fmt::format(R"({{"usn":"{}","ust":"{}","exp":{}}})", linked ? "ada" : "guest7",
                                            linked ? "member" : "guest", engine.FrameCount());
    return validToken = "header." + crypto.EncodeBase64(payload) + ".signature";
}

void ClientFixture::Serve(Call& call) {
    const std::string path = PathOf(call);
    // Noted before faults is consulted, so failed attempts count too.
    if (path == kAuthenticate) authenticationTimes.push_back(GameTime::Now());
    for (const std::string& key : {path, std::string("*")}) {
        // Looking up an unknown path adds an empty function, which tests false and falls through
        // to the service.
        if (faults[key]) return faults[key](call);
    }

    if (path == kAuthenticate) {
        call.Reply(200, WriteJson(VelquinConnect::AuthData{IssueToken(), "refresh-me"}));
    } else if (call.Header("Authorization") != "Bearer " + validToken) {
        call.Reply(401, R"({"message":"Expired"})");
    } else if (call.request.method == HttpMethod::Get) {
        // The payload starts after the 7 characters of "header." and ends before the last dot;
        // Base64 has no dots of its own.
        const auto payload = crypto.DecodeBase64(validToken.substr(7, validToken.rfind('.') - 7));
        // The token decides, not linked, so a change of linked shows only after the next
        // authentication.
        const bool member = payload->find("member") != std::string::npos;
        if (path == "account") call.Reply(200, WriteJson(VelquinConnect::PlayerData{{member ? "Ada" : "Guest"}}));
        if (path == "account/financials") call.Reply(200, member ? R"({"coins":1234})" : R"({"coins":5})");
        if (path == "friends/info") call.Reply(200, member ? R"({"userlink":"a/b c&é"})" : R"({"userlink":"g"})");
    }
}

std::vector<std::string> ClientFixture::Paths() const {
    std::vector<std::string> paths;
    for (const auto& call : http.calls) paths.push_back(PathOf(*call));
    return paths;
}

ServiceCall ClientFixture::Watched(const ServiceCall& call) {
    return call.OnFailure(Unowned([this](CallFailure failure) {
        // Indexed by the value of CallFailure, so the order must match the enum and a new value
        // needs a name.
        constexpr const char* kNames[] = {"refused", "unreadable", "no reply", "not sent", "no service"};
        heard.push_back(kNames[static_cast<int>(failure)]);
    }));
}

}  // namespace Solitaire::GameScripts
