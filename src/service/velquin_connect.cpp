#include "service/velquin_connect.h"

#include "engine/game_time.h"
#include "engine/host/crypto.h"
#include "engine/host/device.h"
#include "engine/scene_object.h"
#include "service/log_text.h"
#include "service/match_player.h"
#include "service/traffic.h"
#include "toolkit/extensions/string_extension.h"

namespace Solitaire::GameScripts {
namespace {

constexpr float kNetworkCheckSeconds = 5;

}  // namespace

VelquinConnect::VelquinConnect(Settings settings)
    : _serverUrl(std::move(settings.apiUrl)),
      _baseAuthToken(std::move(settings.clientCredential)),
      _accountSite(std::move(settings.accountSite)),
      _traffic(std::make_unique<Traffic>()) {}

VelquinConnect::~VelquinConnect() = default;

void VelquinConnect::OnCreate() {
    MonoSingletonGeneric::OnCreate();
    if (_serverUrl.empty()) Log::Info("No service is configured, so only the offline tables work");
}

void VelquinConnect::OnFirstFrame() {
    AdoptStoredAccount();
    if (!_serverUrl.empty()) _traffic->outbox.Restore(GameTime::Now());
    StartRoutine(StartDeviceAuthentication());
    InvokeRepeating(kNetworkCheckSeconds, kNetworkCheckSeconds, Bind(this, &VelquinConnect::CheckNetwork));
}

MatchPlayer* VelquinConnect::MPlayer() {
    return MatchPlayer::Instance();
}

void VelquinConnect::CheckNetwork() {
    if (NoInternetPanel) NoInternetPanel->SetActive(!Host().device.HasInternet());
}

bool VelquinConnect::IsRegisteredAccount() {
    if (isAMember) return true;
    ShowLoginScreen();
    return false;
}

bool VelquinConnect::IsLocationEnabled() {
    Log::Info("isGeoEnabled: {}", TrueOrFalse(isGeoEnabled));
    if (isGeoEnabled) return true;
    Log::Info("Showing enable location");
    routes.showEnableLocation();
    return false;
}

bool VelquinConnect::IsLocationAllowed() {
    Log::Info("IsLocationAllowed: {}", TrueOrFalse(isLocationAllowed));
    if (isLocationAllowed) return true;
    Log::Info("Showing location not allowed");
    routes.showLocationBlocked();
    return false;
}

void VelquinConnect::AfterAllGates(Action proceed, Action refused) {
    if (!IsRegisteredAccount()) return refused();
    if (_locationLookups > 0) Log::Info("Waiting for the location check");
    StartRoutine(GatesAfterLocationLookups(std::move(proceed), std::move(refused)));
}

Routine VelquinConnect::GatesAfterLocationLookups(Action proceed, Action refused) {
    while (_locationLookups > 0) co_await NextFrame();
    if (PassesAllGates()) {
        proceed();
    } else {
        refused();
    }
}

void VelquinConnect::ShowLoginScreen() {
    Log::Info("Showing Login Screen");
    signedIn = false;
    routes.showLogin();
}

void VelquinConnect::ShowMainScreen() {
    routes.showHome();
}

bool VelquinConnect::DepositMoney(Action failed) {
    const std::string token = GETAuthToken();
    if (token.empty()) return true;
    return Host().device.OpenUrl(_accountSite + "/deposit/" + Host().crypto.EncodeBase64(token) + "/solitaire",
                                 std::move(failed));
}

std::string VelquinConnect::InviteLinkFor(std::string_view userLink) const {
    return _accountSite + "/invite/solitaire/" + GameUtils::StringExtension::PercentEncoded(userLink);
}

std::vector<std::string> VelquinConnect::Secrets() const {
    return {_authToken, _refreshToken, _baseAuthToken, Host().device.UniqueIdentifier()};
}

}  // namespace Solitaire::GameScripts
