// Device authentication, and the keeping of its tokens.

#include <algorithm>

#include "engine/game_time.h"
#include "engine/host/crypto.h"
#include "engine/host/device.h"
#include "engine/host/settings_store.h"
#include "service/log_text.h"
#include "service/match_player.h"
#include "service/token_payload.h"
#include "service/traffic.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {
namespace {

using namespace Kestrune::Model::SerializedData;
using Authentication = Traffic::Authentication;

constexpr std::string_view kAuthTokenSave = "vqsolitaire_authtoken";
constexpr std::string_view kRefreshTokenSave = "vqsolitaire_refreshtoken";

/// How long after a link that got no answer the game goes on asking whether it went through.
constexpr double kLinkCheckSeconds = 300;

/// A token that fails a call sent within this many seconds of its arrival counts as a failed authentication.
constexpr double kTokenTrialSeconds = 10;

/// A line break in a token would let the service write headers of its own into our requests.
bool FitsInHeader(std::string_view token) {
    return !token.empty() && std::ranges::none_of(token, [](unsigned char byte) { return byte < ' '; });
}

void StoreSealed(std::string_view key, std::string_view token) {
    if (token.empty()) return Host().settings.DeleteKey(key);
    Host().settings.SetString(key, Host().crypto.Seal(token));
}

}  // namespace

std::string VelquinConnect::GETAuthToken() {
    if (_authToken.empty() && Host().settings.HasKey(kAuthTokenSave)) {
        _authToken = Host().crypto.Unseal(Host().settings.GetString(kAuthTokenSave)).value_or("");
    }
    return _authToken;
}

void VelquinConnect::UserTokenSet(std::string authToken, std::string refreshToken) {
    _authToken = std::move(authToken);
    _refreshToken = std::move(refreshToken);
    StoreSealed(kAuthTokenSave, _authToken);
    StoreSealed(kRefreshTokenSave, _refreshToken);
}

void VelquinConnect::AdoptStoredAccount() {
    const auto payloadText = DecodeTokenPayload(GETAuthToken());
    const auto payload = payloadText ? ReadTokenPayload(*payloadText) : std::nullopt;
    if (!payload) return;
    _vQusername = payload->usn;
    signedIn = isAMember = _memberByStoredToken = payload->ust == "member";
    if (MatchPlayer* player = MPlayer()) player->SetFullName(payload->usn);
}

Routine VelquinConnect::StartDeviceAuthentication() {
    if (_traffic->authentication == Authentication::Idle && !_serverUrl.empty()) {
        _traffic->authentication = Authentication::Owed;
    }
    ScheduleAuthentication();
    co_await NextFrame();
}

Routine VelquinConnect::RefreshBearerTokenIfExpired(ServiceReply reply) {
    if (reply.statusCode == kUnauthorized) co_await StartDeviceAuthentication();
}

void VelquinConnect::AuthenticateAsNewAccount() {
    ++_traffic->accountEpoch;
    _traffic->changingAccount = true;
    _traffic->tokenUnjudged = false;
    _traffic->backOff.Reset();
    StartRoutine(StartDeviceAuthentication());
}

void VelquinConnect::CheckWhetherLinked() {
    _traffic->linkInDoubtUntil = GameTime::Now() + kLinkCheckSeconds;
    _traffic->linkCheckWaits.Reset();
    AskWhetherLinked(true);
}

void VelquinConnect::AskWhetherLinkedLater() {
    Traffic& traffic = *_traffic;
    const double now = GameTime::Now();
    traffic.linkCheckWaits.Failed(now);
    const double next = traffic.linkCheckWaits.NextAttempt();
    if (next > traffic.linkInDoubtUntil) return EndLinkCheck();
    traffic.linkCheckTimer.Stop();
    traffic.linkCheckTimer = Invoke(static_cast<float>(next - now), Bind(this, [this] { AskWhetherLinked(false); }));
}

void VelquinConnect::AskWhetherLinked(bool first) {
    Traffic& traffic = *_traffic;
    if (traffic.outbox.IsBusy()) {
        if (traffic.linkAskWaits == Traffic::LinkAsk::None) traffic.linkAskWaitsSince = GameTime::Now();
        if (first || traffic.linkAskWaits == Traffic::LinkAsk::None) {
            traffic.linkAskWaits = first ? Traffic::LinkAsk::First : Traffic::LinkAsk::Later;
        }
        return;
    }
    if (first) return AuthenticateAsNewAccount();
    StartRoutine(StartDeviceAuthentication());
}

void VelquinConnect::AskWhetherLinkedAfterMatches() {
    Traffic& traffic = *_traffic;
    if (traffic.linkAskWaits == Traffic::LinkAsk::None || traffic.outbox.IsBusy()) return;
    const bool first = std::exchange(traffic.linkAskWaits, Traffic::LinkAsk::None) == Traffic::LinkAsk::First;
    // The asks go on for as long as they were to, not counting the wait.
    traffic.linkInDoubtUntil += GameTime::Now() - traffic.linkAskWaitsSince;
    AskWhetherLinked(first);
}

void VelquinConnect::EndLinkCheck() {
    _traffic->linkInDoubtUntil = 0;
    _traffic->linkCheckTimer.Stop();
    _traffic->linkAskWaits = Traffic::LinkAsk::None;
}

void VelquinConnect::JudgeToken(const CallState& failedCall) {
    Traffic& traffic = *_traffic;
    if (std::exchange(traffic.tokenUnjudged, false)) {
        if (failedCall.sentAt - traffic.tokenArrivedAt < kTokenTrialSeconds) {
            traffic.backOff.Failed(traffic.tokenArrivedAt);
        } else {
            traffic.backOff.Reset();
        }
    }
    if (failedCall.byPlayer && !failedCall.refusedOnce) traffic.backOff.Hurry();
}

void VelquinConnect::ScheduleAuthentication() {
    if (_traffic->authentication != Authentication::Owed) return;
    _traffic->authenticationTimer.Stop();
    const double wait = _traffic->backOff.NextAttempt() - GameTime::Now();
    if (wait <= 0) return SendAuthentication();
    _traffic->authenticationTimer = Invoke(static_cast<float>(wait), Bind(this, &VelquinConnect::SendAuthentication));
}

std::string VelquinConnect::DeviceBody() const {
    return WriteJson(DeviceAuth{Host().device.UniqueIdentifier()});
}

void VelquinConnect::SendAuthentication() {
    _traffic->authentication = Authentication::InFlight;
    HttpRequest request{.method = HttpMethod::Post,
                        .url = _serverUrl + "account/authenticate/device",
                        .headers = {kJsonHeader, {"Authorization", "Basic " + _baseAuthToken}},
                        .body = DeviceBody()};
    Log::Info("{}", ForLog(request.url));
    Log::Info("{}", ForLog(*request.body));
    Host().http.Send(std::move(request),
                     Bind(this, &VelquinConnect::OnDeviceAuthenticationRequestFinished, _traffic->accountEpoch));
}

void VelquinConnect::OnDeviceAuthenticationRequestFinished(int accountEpoch, const HttpResult& result) {
    // A link or a logout has overtaken it, so its token would be for the account before.
    if (accountEpoch != _traffic->accountEpoch) return SendAuthentication();

    if (!result.reply) {
        AuthenticationFailed();
        return GoHomeIfOutageBegins();
    }
    const ServiceReply reply(*result.reply);
    if (!reply.IsSuccess()) {
        Log::Info("{}", reply.BodyForLog());
        ShowDeviceRefusal(reply);
    } else if (const auto tokens = reply.Read<AuthData>()) {
        if (FitsInHeader(tokens->token)) return AdoptTokens(*tokens);
        reply.Reject("no usable token");
    }
    AuthenticationFailed();
}

void VelquinConnect::AuthenticationFailed() {
    Traffic& traffic = *_traffic;
    traffic.authentication = Authentication::Owed;
    traffic.lastAuthenticationFailed = true;
    traffic.tokenUnjudged = false;
    traffic.backOff.Failed(GameTime::Now());
    ScheduleAuthentication();

    // A screen should say that its call failed rather than spin; a match's post is worth the wait.
    for (const Call& call : std::exchange(traffic.awaitingToken, {})) {
        if (call->endpoint.Has(kMatchPost)) {
            traffic.awaitingToken.push_back(call);
        } else {
            // It was refused once, or held back unsent.
            call->Fail(call->refusedOnce ? CallFailure::Refused : CallFailure::NotSent);
        }
    }
}

void VelquinConnect::AdoptTokens(const AuthData& tokens) {
    Traffic& traffic = *_traffic;
    traffic.authentication = Authentication::Idle;
    ++traffic.tokenSerial;
    traffic.tokenArrivedAt = GameTime::Now();
    traffic.tokenUnjudged = true;
    traffic.outage.Succeeded(false);
    bool accountChanged = std::exchange(traffic.changingAccount, false);
    const bool wasMember = isAMember;
    UserTokenSet(tokens.token, tokens.refreshToken);

    const auto payloadText = DecodeTokenPayload(tokens.token);
    const auto payload = payloadText ? ReadTokenPayload(*payloadText) : std::nullopt;
    const bool linkInDoubt = traffic.linkInDoubtUntil > 0;
    // A link whose answer was lost went through after all, and changes the account as an answered one does: what was
    // asked for under the token before is the account's before.
    const bool linkLanded = linkInDoubt && payload && payload->ust == "member";
    if (linkLanded) {
        EndLinkCheck();
        if (!std::exchange(accountChanged, true)) ++traffic.accountEpoch;
    }
    const bool replacesStoredWord = payload && std::exchange(_memberByStoredToken, false);
    if (payload) {
        _vQusername = payload->usn;
        signedIn = payload->ust == "member";
        isAMember = signedIn || (isAMember && !replacesStoredWord);
        Log::Info("{}", ForLog(payload->ust));
    }
    // The rest of the payload names the player.
    if (payloadText)
        Log::Info("userInfo: {}", payload ? fmt::format("member {}", TrueOrFalse(signedIn)) : "unreadable");
    // Only the stored token's member becomes a guest here: the device was unlinked elsewhere, as if by a logout.
    const bool leftStoredMember = wasMember && !isAMember;
    if (MatchPlayer* player = MPlayer()) {
        player->SetUserLogin(_vQusername);
        // The figures shown until now were the account's before.
        if (accountChanged || leftStoredMember) player->ForgetFigures();
    }

    const std::vector<Call> waiting = std::exchange(traffic.awaitingToken, {});
    const auto isResumed = [&](std::string_view path) {
        return std::ranges::any_of(waiting, [&](const Call& call) {
            return call->endpoint.method == HttpMethod::Get && call->endpoint.path == path && IsWanted(*call);
        });
    };
    for (const Call& call : waiting) Resume(call);
    if (payload && !isResumed(kBalancePath)) GetCoins();
    if (!isResumed(kFriendsInfoPath)) GetInviteLink();
    const bool authenticationHadFailed = std::exchange(traffic.lastAuthenticationFailed, false);
    if ((authenticationHadFailed || linkLanded) && !isResumed(kAccountPath)) GetUsername();
    SendFromOutbox();
    if (linkInDoubt && !linkLanded) AskWhetherLinkedLater();

    if (isAMember && (!wasMember || accountChanged || replacesStoredWord)) OnMembershipChanged(true);
    if (leftStoredMember) OnMembershipChanged(false);
    if (accountChanged || leftStoredMember) OnAccountChanged();
}

}  // namespace Solitaire::GameScripts
