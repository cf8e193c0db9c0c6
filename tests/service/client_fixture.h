#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "service/match_player.h"
#include "service/velquin_connect.h"
#include "support/engine/test_engine.h"

namespace Solitaire::GameScripts {

/// The client and the player state, kept alive above a lobby that only notes what it is told. The service knows the
/// account endpoints and leaves every other call for the test to answer.
struct ClientFixture : ::testing::Test, Testing::TestEngine {
    using Call = Testing::FakeHttp::Call;

    static constexpr char kApi[] = "https://api.test/v2/";
    static constexpr char kCredential[] = "Y2xpZW50OmNyZWRlbnRpYWw=";
    static constexpr char kAuthenticate[] = "account/authenticate/device";

    explicit ClientFixture(std::string apiUrl = kApi);

    /// Runs until the calls of the start have been answered, then forgets them.
    void Start();
    void LoadScene(int index);
    /// Runs `step` as the answer to a tap.
    void AsPlayer(std::function<void()> step);

    void Serve(Call& call);
    std::string IssueToken();
    void ExpireToken() { validToken = "none"; }

    static std::string PathOf(const Call& call) { return call.request.url.substr(std::size(kApi) - 1); }
    std::vector<std::string> Paths() const;
    Call& Last() const { return *http.calls.back(); }
    /// Notes the failures of a call in `heard`.
    ServiceCall Watched(const ServiceCall& call);
    auto Note(std::string name) {
        return Unowned([this, name](const auto&...) { heard.push_back(name); });
    }

    VelquinConnect* client = nullptr;
    MatchPlayer* player = nullptr;
    std::vector<std::string> heard;

    /// Take the place of the service for a path, or with "*" for all.
    std::map<std::string, std::function<void(Call&)>> faults;
    bool linked = false;
    std::string validToken = "none";
    std::vector<double> authenticationTimes;
};

inline auto Answers(int status, std::string body = {}) {
    return [=](ClientFixture::Call& call) { call.Reply(status, body); };
}

inline auto EndsIn(RequestState state) {
    return [=](ClientFixture::Call& call) { call.Fail(state); };
}

inline void Hangs(ClientFixture::Call& /*call*/) {}

}  // namespace Solitaire::GameScripts
