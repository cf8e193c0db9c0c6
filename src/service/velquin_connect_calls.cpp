// The one road that every request takes, from its `Endpoint` to its receiver.

#include "engine/engine.h"
#include "engine/game_time.h"
#include "service/log_text.h"
#include "service/traffic.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {
namespace {

constexpr std::string_view kDivision = "[CookieAuthentication]";

void LogRefusal(const ServiceReply& reply) {
    Log::Warning("{} Request Finished Successfully, but the server sent an error. Status Code: {}-{} Message: {}",
                 kDivision, reply.statusCode, ForLog(reply.message), reply.BodyForLog());
}

void LogSilence(const HttpResult& result) {
    switch (result.state) {
        case RequestState::Error:
            return Log::Warning("{} Request Finished with Error! {}", kDivision,
                                result.error.empty() ? "No Exception" : ForLog(result.error));
        case RequestState::Aborted:
            return Log::Warning("{} Request Aborted!", kDivision);
        case RequestState::ConnectionTimedOut:
            return Log::Error("{} Connection Timed Out!", kDivision);
        case RequestState::TimedOut:
            return Log::Error("{} Processing the request Timed Out!", kDivision);
        case RequestState::Finished:
            return;
    }
}

}  // namespace

void VelquinConnect::LogRequest(const Endpoint& endpoint) const {
    const Logs logs = endpoint.logs;
    const std::string url = _serverUrl + endpoint.path;
    if (logs == Logs::Url || logs == Logs::UrlThenBody) Log::Info("{}", ForLog(url));
    if (logs != Logs::Nothing && logs != Logs::Url) Log::Info("{}", ForLog(endpoint.body.value_or("")));
    if (logs == Logs::BodyThenUrl) Log::Info("{}", ForLog(url));
}

ServiceCall VelquinConnect::Send(Endpoint endpoint) {
    if (_serverUrl.empty()) return NotSent(std::move(endpoint));
    LogRequest(endpoint);
    if (endpoint.Has(kMatchPost)) return AddToOutbox(std::move(endpoint), true);
    AskWhetherLinkedAfterMatches();

    Engine& engine = Engine::Current();
    const auto call = std::make_shared<CallState>(CallState{
        .endpoint = std::move(endpoint),
        .scene = engine.Scenes().ActiveRoot(),
        .accountEpoch = _traffic->accountEpoch,
        .madeAt = GameTime::Now(),
    });
    // The service may be back, and a player is not made to sit out the rest of a long back-off to find out.
    call->byPlayer = engine.GetInput().IsDispatching();
    if (call->byPlayer) {
        _traffic->backOff.Hurry();
        ScheduleAuthentication();
    }
    Transmit(call);
    return ServiceCall(call);
}

ServiceCall VelquinConnect::NotSent(Endpoint endpoint) {
    const auto call = std::make_shared<CallState>(CallState{.endpoint = std::move(endpoint)});
    Invoke(0, Bind(this, [call] { call->Fail(CallFailure::NotSent); }));
    return ServiceCall(call);
}

void VelquinConnect::Transmit(const Call& call) {
    if (_traffic->changingAccount) return _traffic->awaitingToken.push_back(call);

    call->token = GETAuthToken();
    if (call->endpoint.Has(kMatchPost) && !MayGoUnderItsToken(call)) return;
    call->tokenSerial = _traffic->tokenSerial;
    call->sentAt = GameTime::Now();

    const Endpoint& endpoint = call->endpoint;
    HttpRequest request{.method = endpoint.method, .url = _serverUrl + endpoint.path, .body = endpoint.body};
    if (endpoint.contentType == ContentType::Json) request.headers.push_back(kJsonHeader);
    request.headers.emplace_back("Authorization", "Bearer " + call->token);
    Host().http.Send(std::move(request), Bind(this, &VelquinConnect::Complete, call));
}

void VelquinConnect::Resume(const Call& call) {
    if (IsWanted(*call) || call->endpoint.Has(kMatchPost)) return Transmit(call);
    call->Fail(CallFailure::NoReply);
}

bool VelquinConnect::IsWanted(const CallState& call) const {
    return call.pending && (call.scene || call.endpoint.Has(kOutlivesScene)) &&
           call.accountEpoch == _traffic->accountEpoch;
}

void VelquinConnect::Complete(const Call& call, const HttpResult& result) {
    const bool tokenRefused =
        result.reply && result.reply->statusCode == kUnauthorized && !call->endpoint.Has(kNoRenewal);
    if (!tokenRefused) return Conclude(call, result);

    const bool renewedSince = call->tokenSerial != _traffic->tokenSerial;
    if (!renewedSince) {
        JudgeToken(*call);
        StartRoutine(RefreshBearerTokenIfExpired(ServiceReply(*result.reply)));
    }
    // The service has not acted on a call that it refused, so this is the one case in which repeating is safe.
    if (std::exchange(call->refusedOnce, true)) {
        Conclude(call, result);
    } else if (renewedSince) {
        Resume(call);
    } else {
        _traffic->awaitingToken.push_back(call);
    }
}

void VelquinConnect::Conclude(const Call& call, const HttpResult& result) {
    const bool wanted = IsWanted(*call);
    const bool askerWaits = std::exchange(call->pending, false);
    if (call->endpoint.Has(kMatchPost)) OutboxPostEnded(call, result, wanted);

    if (result.reply) {
        HandleReply(*call, ServiceReply(*result.reply, call), wanted);
    } else {
        HandleSilence(*call, result, wanted);
    }

    if (askerWaits) {
        if (!result.reply && result.neverSent) {
            call->onFailure(CallFailure::NotSent);
        } else if (!result.reply || !wanted) {
            call->onFailure(CallFailure::NoReply);
        } else if (!result.reply->IsSuccess()) {
            call->onFailure(CallFailure::Refused);
        } else if (call->unreadable) {
            call->onFailure(CallFailure::Unreadable);
        }
    }
    // Last, so that a screen hears of it only once its own call has been settled.
    if (result.reply && result.reply->IsSuccess()) OnServiceAnswered();
}

void VelquinConnect::HandleReply(CallState& call, const ServiceReply& reply, bool wanted) {
    const Endpoint& endpoint = call.endpoint;
    if (!endpoint.Has(kLogsNoBody) && (reply.IsSuccess() || !endpoint.Has(kLogsBodyOnSuccessOnly))) {
        Log::Info("{}", reply.BodyForLog());
    }

    if (!reply.IsSuccess()) {
        const bool heard =
            wanted && (reply.statusCode != kUnauthorized || endpoint.Has(kNoRenewal | kSecond401IsRefusal));
        if (heard) endpoint.onRefusal(reply);
        if (!endpoint.Has(kLogsNoFailure)) LogRefusal(reply);
        if (heard && endpoint.Has(kReceiverGetsRefusals)) endpoint.receiver(reply);
        return;
    }

    _traffic->outage.Succeeded(call.byPlayer);
    if (_traffic->outbox.Hurry()) SendFromOutbox();
    if (endpoint.Has(kNeedsBody) && reply.body.empty()) {
        Log::Info("Empty Data");
        call.unreadable = true;
    } else if (wanted) {
        endpoint.receiver(reply);
    }
}

void VelquinConnect::HandleSilence(const CallState& call, const HttpResult& result, bool wanted) {
    const Endpoint& endpoint = call.endpoint;
    const bool error = result.state == RequestState::Error;
    if (error && endpoint.Has(kReauthenticateOnError) && call.tokenSerial == _traffic->tokenSerial) {
        JudgeToken(call);
        StartRoutine(StartDeviceAuthentication());
    }
    if (wanted && endpoint.Has(error ? kHomeOnError : kHomeOnGiveUp)) GoHomeIfOutageBegins();
    if (!endpoint.Has(kLogsNoFailure)) LogSilence(result);
    if (wanted && !result.neverSent && endpoint.Has(kMayChangeAccount)) CheckWhetherLinked();
}

void VelquinConnect::GoHomeIfOutageBegins() {
    if (_traffic->outage.Failed(GameTime::Now())) ShowMainScreen();
}

}  // namespace Solitaire::GameScripts
