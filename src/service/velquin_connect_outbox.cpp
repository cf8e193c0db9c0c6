// A match's posts, from the table to the service, through the outbox.

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/json_document.h"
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

void VelquinConnect::BeginMatch(bool onScreen) {
    const MatchPlayer* player = MPlayer();
    _traffic->outbox.Begin(AccountOf(GETAuthToken()), player && player->currentMode == GameMode::Tournament,
                           Engine::Current().Scenes().ActiveRoot(), onScreen);
}

ServiceCall VelquinConnect::PostScoreData(const std::string& url, const std::string& jsonStr) {
    return PostOfMatch("PostScoreData", kMatchScore, url, jsonStr);
}

ServiceCall VelquinConnect::EndGamePost(const std::string& url, const std::string& jsonStr) {
    return PostOfMatch("EndGamePost", kMatchResult, url, jsonStr);
}

ServiceCall VelquinConnect::PostOfMatch(std::string_view name, unsigned variant, const std::string& url,
                                        const std::string& jsonStr) {
    if (MatchIdOf(jsonStr).empty()) return {};
    Log::Info("{}", name);
    return Send(
        {.method = HttpMethod::Post, .path = url, .body = jsonStr, .logs = Logs::UrlThenBody, .variant = variant});
}

void VelquinConnect::KeepResult(const std::string& url, const std::string& jsonStr) {
    if (_serverUrl.empty() || MatchIdOf(jsonStr).empty()) return;
    AddToOutbox({.method = HttpMethod::Post, .path = url, .body = jsonStr, .variant = kMatchResult}, false);
}

bool VelquinConnect::IsSendingTournamentGame() {
    return _traffic->outbox.HoldsTournamentGame(AccountOf(GETAuthToken()));
}

ServiceCall VelquinConnect::AddToOutbox(Endpoint endpoint, bool posted) {
    Traffic& traffic = *_traffic;
    const double now = GameTime::Now();
    endpoint.variant |= kOutlivesScene;
    if (!traffic.outbox.IsInPlay()) {
        // Only a match in play keeps its result: one that has posted it, at a pause in its last frame, has nothing to
        // keep.
        if (!posted) return {};
        BeginMatch(false);
    }
    // A kept result has no asker until it is posted.
    const auto call = posted ? std::make_shared<CallState>(CallState{.endpoint = endpoint, .madeAt = now}) : nullptr;
    traffic.outbox.Add(std::move(endpoint), call, posted, now);
    SendFromOutbox();
    return ServiceCall(call);
}

void VelquinConnect::SendFromOutbox() {
    Traffic& traffic = *_traffic;
    AskWhetherLinkedAfterMatches();
    if (traffic.changingAccount) return;
    const double now = GameTime::Now();
    if (MatchOutbox::Match* match = traffic.outbox.Next(AccountOf(GETAuthToken()), now)) {
        traffic.outboxTimer.Stop();
        MatchOutbox::Post& post = match->posts.front();
        const bool isFirst = post.asker != nullptr;
        const Call call = isFirst ? std::exchange(post.asker, nullptr)
                                  : std::make_shared<CallState>(CallState{.endpoint = post.endpoint});
        call->madeAt = now;
        call->accountEpoch = traffic.accountEpoch;
        traffic.outbox.Sent(*match, call);
        // The asker's call was logged as it was made.
        if (!isFirst) LogRequest(call->endpoint);
        return Transmit(call);
    }
    const double wakeAt = traffic.outbox.WakeAt();
    if (traffic.outbox.Out() || wakeAt <= now) return;
    traffic.outboxTimer.Stop();
    traffic.outboxTimer = Invoke(static_cast<float>(wakeAt - now), Bind(this, [this] {
                                     _traffic->outboxTimer = {};
                                     SendFromOutbox();
                                 }));
}

bool VelquinConnect::MayGoUnderItsToken(const Call& call) {
    const std::string& account = call->endpoint.account;
    if (account.empty() || account == AccountOf(call->token)) return true;
    Log::Info("The device has changed accounts, and a post of the account before waits for its token");
    call->Fail(CallFailure::NotSent);
    if (_traffic->outbox.IsOut(call)) _traffic->outbox.Held();
    SendFromOutbox();
    return false;
}

void VelquinConnect::OutboxPostEnded(const Call& call, const HttpResult& result, bool wanted) {
    Traffic& traffic = *_traffic;
    if (!traffic.outbox.IsOut(call)) return;
    const MatchOutbox::Match& match = *traffic.outbox.Out();
    const bool isResult = match.posts.front().isResult;
    const bool settles = Settles(result, isResult);
    // A refusal too, so that the table says so rather than wait.
    const bool showsResult =
        settles && isResult && wanted && match.table && MPlayer() && MPlayer()->_matchId == match.serviceId;
    if (settles && isResult && !result.reply->IsSuccess()) {
        Log::Warning("The service refused the result of the match for good: {}", result.reply->statusCode);
    }
    traffic.outbox.Ended(settles, result.reply.has_value(), GameTime::Now());
    if (showsResult) routes.matchResult(ServiceReply(*result.reply, call));
    SendFromOutbox();
}

}  // namespace Solitaire::GameScripts
