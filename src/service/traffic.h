#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "service/match_post_queue.h"
#include "service/pacing.h"

namespace Solitaire::GameScripts {

inline constexpr int kUnauthorized = 401;
inline const std::pair<std::string, std::string> kJsonHeader{"Content-Type", "application/json; charset=UTF-8"};

/// A match's last score, which its result must not overtake.
struct LastScore {
    std::string path, body;
    /// The account of the token that it was first sent with, under whose token alone it goes again.
    std::string account;
    /// Queued or out.
    bool waiting = false;
    /// Also kept, with the match's due result.
    bool kept = false;
    /// The match's result has been held back for it.
    bool resultWaits = false;
};

/// The client's books on what is in flight and what waits.
struct Traffic {
    enum class Authentication {
        Idle,
        /// Asked for, or the last one failed; it goes out when the back-off allows.
        Owed,
        InFlight,
    };

    Authentication authentication = Authentication::Idle;
    RoutineHandle authenticationTimer;
    BackOff backOff;
    bool lastAuthenticationFailed = false;

    /// Counts the tokens of this run; a stored one is 0.
    int tokenSerial = 0;
    double tokenArrivedAt = 0;
    /// The token has not failed yet, so the back-off does not know what it was worth.
    bool tokenUnjudged = false;
    /// Counts links and logouts.
    int accountEpoch = 0;
    /// Between a link or a logout and the new account's first token.
    bool changingAccount = false;

    /// A link went out and its answer was lost, and only a token tells whether it went through: until one says member,
    /// or until this time, tokens are asked for with growing waits. 0 while no link is in doubt.
    double linkInDoubtUntil = 0;
    BackOff linkCheckWaits{5, 80};
    RoutineHandle linkCheckTimer;

    /// Refused and held calls, oldest first.
    std::vector<std::shared_ptr<CallState>> awaitingToken;
    MatchPostQueue matchPosts;
    OutageWatch outage;

    /// The due results, by path and match id, that are queued or out; the others wait for `resultTimer` or a token.
    std::set<std::pair<std::string, std::string>> resultsOut;
    /// By match id, each match's last score from its post until the service has it, or a later one of the match.
    std::map<std::string, LastScore> lastScores;
    /// Spaces the attempts at due results and scores.
    BackOff resultBackOff{2, 300};
    RoutineHandle resultTimer;
    /// The last due post that was sent got no reply, so a reply to another call says that it may go again at once.
    bool resultGotNoReply = false;
};

}  // namespace Solitaire::GameScripts
