// A match's result is kept in the data folder from the end of the match until the service has answered it, and it
// goes only once the service has the match's last score, on which it stands.

#include <algorithm>
#include <utility>

#include "engine/game_time.h"
#include "engine/json_document.h"
#include "service/due_results.h"
#include "service/match_player.h"
#include "service/traffic.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {
namespace {

constexpr int kRequestTimeout = 408;
constexpr int kTooManyRequests = 429;

/// Whether the service has had its say on the post: taken it, or refused it for good, as it refuses a match that it
/// does not know or one that is over. A refusal of the token, a time-out or trouble of its own may pass, and so may a
/// success that is not the service's own, such as a network's sign-in page: a result's reply must be a record, and a
/// score's may at most be empty. The service answers a second result for a finished seat as it did the first.
bool Settles(const HttpResult& result, bool isResult) {
    if (!result.reply) return false;
    const HttpReply& reply = *result.reply;
    if (reply.IsSuccess()) {
        if (!isResult && reply.body.empty()) return true;
        const auto document = JsonDocument::Parse(reply.body);
        return document && document->Root().IsObject();
    }
    const int status = reply.statusCode;
    return status >= 400 && status < 500 && status != kUnauthorized && status != kRequestTimeout &&
           status != kTooManyRequests;
}

}  // namespace

ServiceCall VelquinConnect::PostScoreData(const std::string& url, const std::string& jsonStr) {
    const std::string matchId = MatchIdOf(jsonStr);
    if (matchId.empty()) return {};
    Log::Info("PostScoreData");
    if (!_serverUrl.empty()) {
        _traffic->lastScores[matchId] = {
            .path = url, .body = jsonStr, .account = AccountOf(GETAuthToken()), .waiting = true};
    }
    return Send(
        {.method = HttpMethod::Post, .path = url, .body = jsonStr, .logs = Logs::UrlThenBody, .variant = kMatchScore});
}

DueResult VelquinConnect::DueResultOf(const std::string& url, const std::string& jsonStr) {
    DueResult result{AccountOf(GETAuthToken()), url, jsonStr};
    const auto score = _traffic->lastScores.find(MatchIdOf(jsonStr));
    if (score != _traffic->lastScores.end()) {
        score->second.kept = true;
        result.scorePath = score->second.path;
        result.scoreBody = score->second.body;
    }
    return result;
}

void VelquinConnect::KeepResult(const std::string& url, const std::string& jsonStr) {
    if (_serverUrl.empty() || MatchIdOf(jsonStr).empty()) return;
    KeepDueResult(DueResultOf(url, jsonStr));
}

ServiceCall VelquinConnect::EndGamePost(const std::string& url, const std::string& jsonStr) {
    if (MatchIdOf(jsonStr).empty()) return {};
    Log::Info("EndGamePost");
    const DueResult result = DueResultOf(url, jsonStr);
    if (!_serverUrl.empty()) KeepDueResult(result);
    // The end of the match is a fresh attempt at its last score too, which would otherwise wait for the back-off that
    // the failures during the match have built up.
    const auto score = _traffic->lastScores.find(MatchIdOf(jsonStr));
    if (score != _traffic->lastScores.end() && !score->second.waiting) PostScoreAgain(score->second);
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

void VelquinConnect::PostScoreAgain(LastScore& score) {
    score.waiting = true;
    Send({.method = HttpMethod::Post,
          .path = score.path,
          .body = score.body,
          .logs = Logs::UrlThenBody,
          .variant = kMatchScore,
          .account = score.account});
}

void VelquinConnect::OnEndGamePostRequestFinished(const std::string& matchId, const ServiceReply& reply) {
    const MatchPlayer* player = MPlayer();
    if (player && player->_matchId == matchId) routes.matchResult(reply);
}

bool VelquinConnect::HoldsBack(const Call& call) {
    Traffic& traffic = *_traffic;
    const Endpoint& endpoint = call->endpoint;
    // A score of the match in play.
    if (!endpoint.Has(kMatchResult) && endpoint.account.empty()) return false;
    const std::string matchId = MatchIdOf(endpoint.body.value_or(""));
    const auto score = traffic.lastScores.find(matchId);
    const bool behindItsScore = endpoint.Has(kMatchResult) && score != traffic.lastScores.end();
    const bool ofAnotherAccount = !endpoint.account.empty() && endpoint.account != AccountOf(call->token);
    if (!behindItsScore && !ofAnotherAccount) return false;

    if (ofAnotherAccount) {
        Log::Info("The device has changed accounts, and a post of the account before waits for its token");
    } else {
        Log::Info("The result waits until the service has the match's last score");
        score->second.resultWaits = true;
    }
    if (endpoint.Has(kMatchResult)) {
        traffic.resultsOut.erase({endpoint.path, matchId});
    } else if (score != traffic.lastScores.end() && score->second.body == endpoint.body) {
        score->second.waiting = false;
    }
    call->Fail(CallFailure::NotSent);
    traffic.matchPosts.Held();
    TransmitNextPost();
    return true;
}

void VelquinConnect::SendDueResults() {
    Traffic& traffic = *_traffic;
    // Until this run's first token the account is not known, and while authentication fails the service is out: the
    // next token brings the results.
    if (traffic.tokenSerial == 0 || traffic.authentication != Traffic::Authentication::Idle) return;
    if (traffic.resultTimer.IsRunning()) return;

    const std::vector<DueResult> results = DueResults();
    for (const DueResult& result : results) {
        if (result.scoreBody.empty()) continue;
        traffic.lastScores
            .try_emplace(MatchIdOf(result.body), LastScore{result.scorePath, result.scoreBody, result.account})
            .first->second.kept = true;
    }
    // Each result goes behind its match's score.
    for (auto& [matchId, score] : traffic.lastScores) {
        if (score.waiting) continue;
        Log::Info("Sending a score that the service may not have");
        PostScoreAgain(score);
    }
    for (const DueResult& result : results) {
        if (traffic.resultsOut.contains({result.path, MatchIdOf(result.body)})) continue;
        Log::Info("Sending a result that the service has not answered yet");
        PostDueResult(result);
    }
}

void VelquinConnect::MatchPostEnded(const CallState& call, const HttpResult& result) {
    Traffic& traffic = *_traffic;
    const std::string& body = call.endpoint.body.value_or("");
    const std::string matchId = MatchIdOf(body);
    const bool isResult = call.endpoint.Has(kMatchResult);
    const bool settles = Settles(result, isResult);
    bool resultWaits = false;
    if (isResult) {
        if (!call.endpoint.Has(kDueResult)) return;
        traffic.resultsOut.erase({call.endpoint.path, matchId});
        if (settles) {
            // Its kept score goes with it.
            DropDueResult(call.endpoint.path, matchId);
            const auto score = traffic.lastScores.find(matchId);
            if (score != traffic.lastScores.end() && score->second.kept) traffic.lastScores.erase(score);
        }
    } else {
        const auto score = traffic.lastScores.find(matchId);
        // A later score speaks for the match.
        if (score == traffic.lastScores.end() || score->second.body != body) return;
        score->second.waiting = false;
        if (settles) {
            if (score->second.kept) DropDueScore(matchId, body);
            resultWaits = score->second.resultWaits;
            traffic.lastScores.erase(score);
        }
    }

    if (!settles) {
        traffic.resultBackOff.Failed(GameTime::Now());
        traffic.resultGotNoReply = !result.reply;
        return ScheduleDueResults();
    }
    // A score that gets through says little of how the service takes results, so only a result ends the back-off.
    if (isResult) {
        traffic.resultBackOff.Reset();
        traffic.resultGotNoReply = false;
    } else if (resultWaits) {
        ScheduleDueResults();
    }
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
