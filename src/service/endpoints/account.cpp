/*
 * Links and unlinks the account and fetches the player's name, coins and invite link. Each request
 * names the member that handles its success. A finished link or unlink authenticates anew and then
 * asks for the name, whose reply in turn asks for the coins. `MPlayer()` and the login panel can
 * be null, so handlers check them at each use.
 */
#include "service/records/account.h"

#include "engine/host/device.h"
#include "service/endpoint.h"
#include "service/log_text.h"
#include "service/login_script.h"
#include "service/match_player.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {
namespace {

using namespace Kestrune::Model::SerializedData;

constexpr unsigned kLoginVariant = kLogsNoFailure | kHomeOnError | kHomeOnGiveUp | kOutlivesScene;
/// The player waits on the login slide to read how a link ended, so it stays there, and every end is logged.
constexpr unsigned kLinkVariant = kOutlivesScene | kSecond401IsRefusal | kMayChangeAccount;

// For "  bob " the first kept index is 2 and the last is 4, so 4 + 1 - 2 = 3 characters are taken.
// Text of white space alone returns early, since `substr` would throw on a start of `npos`.
std::string Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first));
}

}  // namespace

ServiceCall VelquinConnect::StartAuthentication(const std::string& loginUser, const std::string& password) {
    // Held until the reply, when the success handler gives it to the player. It is the name as
    // typed, while the body carries it trimmed.
    _vQusername = loginUser;
    // This try settles the account, whatever became of an earlier one.
    EndLinkCheck();
    // The secret is trimmed just like the password in the body, because masking has to look for
    // the text that was really sent.
    return Send({.method = HttpMethod::Post,
                 .path = "account/link/email",
                 .contentType = ContentType::Json,
                 .body = WriteJson(PlayerAuth{Trimmed(loginUser), Trimmed(password)}),
                 .variant = kLinkVariant,
                 .receiver = Bind(this, &VelquinConnect::OnAuthRequestFinished),
                 .onRefusal = Bind(this, &VelquinConnect::ShowRefusal),
                 .secret = Trimmed(password)});
}

// Reads nothing from the reply: reaching this handler is itself the sign that the link succeeded.
void VelquinConnect::OnAuthRequestFinished(const ServiceReply& /*reply*/) {
    AuthenticateAsNewAccount();
    if (LoginScript* panel = LoginScript::Find()) panel->SetLoggedIn();
    if (MatchPlayer* player = MPlayer()) player->SetUserLogin(_vQusername);
    GetUsername();
    GetInviteLink();
}

// With `kNoRenewal` a 401 counts as a refusal and reaches `ShowDeviceRefusal`, where it would
// otherwise renew the token and repeat the call.
ServiceCall VelquinConnect::StartUnlinkDevice() {
    return Send({.path = "account/unlink/device",
                 .body = DeviceBody(),
                 .logs = Logs::Url,
                 .variant = kLoginVariant | kNoRenewal,
                 .receiver = Bind(this, &VelquinConnect::OnDeviceUnlinkRequestFinished),
                 .onRefusal = Bind(this, &VelquinConnect::ShowDeviceRefusal)});
}

// The old token, name and membership are cleared before the new authentication starts and before
// listeners are told, so that nothing called from here finds the account that was left.
// `wasMember` keeps the old value, so a change of membership is announced only if there was one.
void VelquinConnect::OnDeviceUnlinkRequestFinished(const ServiceReply& /*reply*/) {
    UserTokenSet("", "");
    _vQusername.clear();
    SignedOut();
    const bool wasMember = std::exchange(isAMember, false);
    EndLinkCheck();
    AuthenticateAsNewAccount();
    if (MatchPlayer* player = MPlayer()) player->ClearAccount();

    if (wasMember) OnMembershipChanged(false);
    OnLoggedOut();
    ShowMainScreen();
    GetUsername();
}

void VelquinConnect::ShowRefusal(const ServiceReply& reply) {
    const auto refusal = reply.Read<ServerMessage>();
    // A refusal whose body cannot be read shows the player nothing.
    if (!refusal) return;
    Log::Info("{}", reply.ForLog(refusal->message));
    if (LoginScript* panel = LoginScript::Find()) panel->ShowResponse(refusal->message);
}

void VelquinConnect::ShowDeviceRefusal(const ServiceReply& reply) {
    ShowRefusal(reply);
    Log::Info("Device: {}", ForLog(Host().device.UniqueIdentifier()));
}

// Neither body nor failure is logged, and an error leads to a new authentication.
ServiceCall VelquinConnect::GetUsername() {
    return Send({.path = kAccountPath,
                 .variant = kQuiet | kReauthenticateOnError | kOutlivesScene,
                 .receiver = Bind(this, &VelquinConnect::OnGetUsernameRequestFinished)});
}

void VelquinConnect::OnGetUsernameRequestFinished(const ServiceReply& reply) {
    const auto account = reply.Read<PlayerData>();
    // An unreadable reply ends the chain here, so the coins are not asked for either.
    if (!account) return;
    if (MatchPlayer* player = MPlayer()) player->SetFullName(account->user.username);
    OnGetUserName(account->user.username);
    GetCoins();
}

// Unlike the name and the invite link, a call that is aborted or times out here sends the player
// home.
ServiceCall VelquinConnect::GetCoins() {
    return Send({.path = kBalancePath,
                 .variant = kLogsBodyOnSuccessOnly | kReauthenticateOnError | kHomeOnGiveUp | kOutlivesScene,
                 .receiver = Bind(this, &VelquinConnect::OnGetCoinsRequestFinished)});
}

void VelquinConnect::OnGetCoinsRequestFinished(const ServiceReply& reply) {
    const auto amounts = reply.Read<UserFinancials>();
    MatchPlayer* player = MPlayer();
    // Without readable amounts the player keeps the earlier ones.
    if (!amounts || !player) return;
    player->SetCoinsData(amounts->coins, amounts->qor_coins, amounts->total_witdrawn, amounts->stars);
}

ServiceCall VelquinConnect::GetInviteLink() {
    return Send({.path = kFriendsInfoPath,
                 .variant = kQuiet | kReauthenticateOnError | kOutlivesScene,
                 .receiver = Bind(this, &VelquinConnect::OnGetShareLinkFinished)});
}

void VelquinConnect::OnGetShareLinkFinished(const ServiceReply& reply) {
    const auto link = reply.Read<InviteLinkData>();
    MatchPlayer* player = MPlayer();
    if (!link || !player) return;
    Log::Info("{}", ForLog(link->userlink));
    // The player gets both the link built for sharing and the raw `userlink` that it was built
    // from.
    player->SetInviteLink(InviteLinkFor(link->userlink), link->userlink, link->play_friends_only);
}

}  // namespace Solitaire::GameScripts
