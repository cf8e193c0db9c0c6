#include "service/endpoint.h"
#include "service/log_text.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {

ServiceCall VelquinConnect::ChangeUserInfo(const std::string& jsonStr, ReplyCallback callback) {
    return Send({.method = HttpMethod::Put,
                 .path = kAccountPath,
                 .body = jsonStr,
                 .variant = kReceiverGetsRefusals,
                 .receiver = std::move(callback)});
}

ServiceCall VelquinConnect::UpdatePlayWithFriendsOnly(const std::string& jsonStr, ReplyCallback callback) {
    return Send({.method = HttpMethod::Post,
                 .path = kFriendsInfoPath,
                 .body = jsonStr,
                 .variant = kQuiet | kNoRenewal | kReauthenticateOnError | kReceiverGetsRefusals,
                 .receiver = std::move(callback)});
}

ServiceCall VelquinConnect::GetMyAccountData(const std::string& url) {
    return Send({.path = url, .receiver = routes.accountData});
}

ServiceCall VelquinConnect::GetData(Ref<Component> caller, const std::string& url) {
    const ReplyCallback toCaller =
        Bind(caller, [this, caller](const ServiceReply& reply) { OnGetDataRequestFinished.RaiseFor(*caller, reply); });
    return Send({.path = url, .receiver = toCaller, .onRefusal = toCaller});
}

ServiceCall VelquinConnect::GetGameNotifications() {
    return Send({.path = "game/notifications",
                 .variant = kNeedsBody,
                 .receiver = Bind(this, &VelquinConnect::OnGetGameNotifications)});
}

void VelquinConnect::OnGetGameNotifications(const ServiceReply& reply) {
    const auto document = JsonDocument::Parse(reply.body);
    if (!document) return reply.Reject(document.Error());
    const JsonView report = document->Root();
    if (!report.IsObject()) return reply.Reject("not a JSON object");
    Log::Info("challanges: {}, game: {}, friendsRequests: {}", TrueOrFalse(report.Has("challanges")),
              TrueOrFalse(report.Has("game")), TrueOrFalse(report.Has("friendsRequests")));
    routes.notifications(reply);
}

ServiceCall VelquinConnect::PostGameNotificationShown(const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post,
                 .path = "game/shown",
                 .body = jsonStr,
                 .logs = Logs::Body,
                 .receiver = routes.notificationShown});
}

ServiceCall VelquinConnect::PostGameNotificationShownAll(const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post,
                 .path = "game/shownall",
                 .body = jsonStr,
                 .receiver = routes.allNotificationsShown});
}

ServiceCall VelquinConnect::GetGameResult(const std::string& url, const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post,
                 .path = url,
                 .body = jsonStr,
                 .receiver = Bind(this, [this](const ServiceReply& reply) { OnGetResultRequestSuccess(reply); })});
}

}  // namespace Solitaire::GameScripts
