/*
 * Sends the requests for friends, challenges and tasks, each a thin wrapper that fills an
 * `Endpoint` for `Send`. Callers supply the path and any JSON body ready-made, and the reply goes
 * to a member of `routes`, which must be bound before the request is made. What differs between
 * them is the method, the logging and who hears of a refusal.
 */
#include "service/endpoint.h"
#include "service/velquin_connect.h"

namespace Solitaire::GameScripts {

ServiceCall VelquinConnect::GetAllFriendsData(const std::string& url) {
    return Send({.path = url, .logs = Logs::Url, .receiver = routes.friends});
}

// Sends a GET without a body and hands the reply to the received requests; it posts nothing.
ServiceCall VelquinConnect::SendFriendRequest(const std::string& url) {
    return Send({.path = url, .logs = Logs::Url, .receiver = routes.receivedRequests});
}

ServiceCall VelquinConnect::GetSentRequestsData(const std::string& url) {
    return Send({.path = url, .receiver = routes.sentRequests});
}

// `requestAnswered` gets refusals as well as successes, so it has to tell them apart itself.
ServiceCall VelquinConnect::PostAcceptOrDenyRequest(const std::string& url, const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post,
                 .path = url,
                 .body = jsonStr,
                 .variant = kReceiverGetsRefusals,
                 .receiver = routes.requestAnswered});
}

ServiceCall VelquinConnect::RemoveFriend(const std::string& url, const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post,
                 .path = url,
                 .body = jsonStr,
                 .logs = Logs::UrlThenBody,
                 .receiver = routes.friendRemoved});
}

ServiceCall VelquinConnect::AddFriend(const std::string& url, const std::string& jsonStr) {
    // A guest gets an empty call: nothing is sent, and `friendAdded` does not run.
    if (!IsRegisteredAccount()) return {};
    return Send({.method = HttpMethod::Post,
                 .path = url,
                 .body = jsonStr,
                 .variant = kReceiverGetsRefusals,
                 .receiver = routes.friendAdded});
}

// A refusal has two effects: it opens the deposit screen, whatever the reason given, and it still
// reaches `challengePosted`.
ServiceCall VelquinConnect::PostChallengeFriendData(const std::string& url, const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post,
                 .path = url,
                 .body = jsonStr,
                 .variant = kReceiverGetsRefusals,
                 .receiver = routes.challengePosted,
                 .onRefusal = Bind(this, [this](const ServiceReply&) { routes.showDeposit(); })});
}

ServiceCall VelquinConnect::PostAcceptChallengeData(const std::string& url, const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post, .path = url, .body = jsonStr, .receiver = routes.challengeAccepted});
}

ServiceCall VelquinConnect::PostRejectChallengeData(const std::string& url, const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post, .path = url, .body = jsonStr, .receiver = routes.challengeRejected});
}

// A POST although it fetches, since the query travels in the body.
ServiceCall VelquinConnect::GetAllChallenges(const std::string& url, const std::string& jsonStr) {
    return Send(
        {.method = HttpMethod::Post, .path = url, .body = jsonStr, .logs = Logs::Url, .receiver = routes.challenges});
}

ServiceCall VelquinConnect::GetFriendJostraData(const std::string& url, const std::string& jsonStr) {
    return Send({.method = HttpMethod::Post,
                 .path = url,
                 .body = jsonStr,
                 .variant = kNeedsBody,
                 .receiver = routes.headToHead});
}

// Does not check for a registered account; the tasks screen does that before it calls.
ServiceCall VelquinConnect::GetTasksData(const std::string& url) {
    return Send({.path = url, .receiver = routes.tasks});
}

// Needs a body, unlike the call for all tasks: the tasks screen can sort open from completed only
// after reading one.
ServiceCall VelquinConnect::GetCompletedTasksData(const std::string& completedTasksUrl) {
    return Send({.path = completedTasksUrl, .variant = kNeedsBody, .receiver = routes.completedTasks});
}

}  // namespace Solitaire::GameScripts
