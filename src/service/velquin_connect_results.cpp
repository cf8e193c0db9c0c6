// A match's result is kept in the data folder from the end of the match until the service has answered it.

#include <algorithm>
#include <utility>

#include "engine/game_time.h"
#include "service/due_results.h"
#include "service/match_player.h"
#include "service/traffic.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {
namespace {

constexpr int kRequestTimeout = 408;
constexpr int kTooManyRequests = 429;

/// Whether the service has had its say on the result: taken it, or refused it for good, as it refuses a match that it
/// does not know or one that is over. A refusal of the token, a time-out or trouble of its own may pass.
bool Settles(const HttpReply& reply) {
    if (reply.IsSuccess()) return true;
    const int status = reply.statusCode;
    return status >= 400 && status < 500 && status != kUnauthorized && status != kRequestTimeout &&
           status != kTooManyRequests;
}

}  // namespace

void VelquinConnect::KeepResult(const std::string& url, const std::string& jsonStr) {
    if (_serverUrl.empty() || MatchIdOf(jsonStr).empty()) return;
    KeepDueResult({AccountOf(GETAuthToken()), url, jsonStr});
}

ServiceCall VelquinConnect::EndGamePost(const std::string& url, const std::string& jsonStr) {
    if (MatchIdOf(jsonStr).empty()) return {};
    Log::Info("EndGamePost");
    const DueResult result{AccountOf(GETAuthToken()), url, jsonStr};
    if (!_serverUrl.empty()) KeepDueResult(result);
    return PostDueResult(result);
}

ServiceCall VelquinConnect::PostDueResult(const DueResult& result) {
    const std::string matchId = MatchIdOf(result.body);
    if (!_serverUrl.empty()) _traffic->resultsOut.emplace(result.path, matchId);
    return Send({.method = HttpMethod::Post,
                 .path = result.path,
                 .body = result.body,
                 .logs = Logs::UrlThenBody,
                 .variant = kMatchResult | kDueResult,
                 .receiver = Bind(this, &VelquinConnect::OnEndGamePostRequestFinished, matchId),
                 .account = result.account});
}

void VelquinConnect::OnEndGamePostRequestFinished(const std::string& matchId, const ServiceReply& reply) {
    const MatchPlayer* player = MPlayer();
    if (player && player->_matchId == matchId) routes.matchResult(reply);
}

void VelquinConnect::SendDueResults() {
    const Traffic& traffic = *_traffic;
    // Until this run's first token the account is not known, and while authentication fails the service is out: the
    // next token brings the results.
    if (traffic.tokenSerial == 0 || traffic.authentication != Traffic::Authentication::Idle) return;
    if (traffic.resultTimer.IsRunning()) return;

    const std::string account = AccountOf(GETAuthToken());
    for (const DueResult& result : DueResults()) {
        if (result.account != account || traffic.resultsOut.contains({result.path, MatchIdOf(result.body)})) continue;
        Log::Info("Sending a result that the service has not answered yet");
        PostDueResult(result);
    }
}

void VelquinConnect::DueResultEnded(const CallState& call, const HttpResult& result) {
    Traffic& traffic = *_traffic;
    const std::string matchId = MatchIdOf(call.endpoint.body.value_or(""));
    traffic.resultsOut.erase({call.endpoint.path, matchId});
    if (result.reply && Settles(*result.reply)) {
        DropDueResult(call.endpoint.path, matchId);
        traffic.resultBackOff.Reset();
        traffic.resultGotNoReply = false;
        return;
    }

    traffic.resultBackOff.Failed(GameTime::Now());
    traffic.resultGotNoReply = !result.reply;
    ScheduleDueResults();
}

void VelquinConnect::ScheduleDueResults() {
    Traffic& traffic = *_traffic;
    traffic.resultTimer.Stop();
    const auto wait = static_cast<float>(std::max(traffic.resultBackOff.NextAttempt() - GameTime::Now(), 0.0));
    traffic.resultTimer = Invoke(wait, Bind(this, [this] {
                                     _traffic->resultTimer = {};
                                     SendDueResults();
                                 }));
}

void VelquinConnect::HurryDueResults() {
    if (!std::exchange(_traffic->resultGotNoReply, false)) return;
    _traffic->resultBackOff.Hurry();
    ScheduleDueResults();
}

}  // namespace Solitaire::GameScripts
