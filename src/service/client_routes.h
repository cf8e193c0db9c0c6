#pragma once

#include <vector>

#include "service/records/client_records.h"
#include "service/service_reply.h"

namespace Solitaire::GameScripts {

using ReplyCallback = Callback<const ServiceReply&>;

/// The client's calls to the screens above it, bound in "scenes/client_routes.cpp". A reply is routed only while the
/// scene that asked for it is still loaded, and only on success unless noted.
struct ClientRoutes {
    Action showHome;
    Action showLogin;
    Action showEnableLocation;
    Action showLocationBlocked;
    Action showDeposit;

    ReplyCallback freeOrPaidGame;
    ReplyCallback tournamentState;
    ReplyCallback beatTheScoreState;
    /// For a refused `GetBeatTheScoreData`.
    Action noBeatTheScore;
    Callback<const ClientRecords::VqBeatTheScoreGame&> beatTheScoreGame;
    ReplyCallback matchResult;

    Callback<const std::vector<GUI::VqGameResult>&> historyPage;
    Callback<const std::vector<VqLeaderBoardResult>&> leaderboard;
    ReplyCallback accountData;
    ReplyCallback notifications;
    ReplyCallback notificationShown;
    ReplyCallback allNotificationsShown;
    ReplyCallback tasks;
    ReplyCallback completedTasks;

    ReplyCallback friends;
    ReplyCallback receivedRequests;
    ReplyCallback sentRequests;
    ReplyCallback friendRemoved;
    ReplyCallback challenges;
    ReplyCallback challengeAccepted;
    ReplyCallback challengeRejected;
    ReplyCallback headToHead;
    /// These three get refusals too.
    ReplyCallback friendAdded;
    ReplyCallback requestAnswered;
    ReplyCallback challengePosted;
};

}  // namespace Solitaire::GameScripts
