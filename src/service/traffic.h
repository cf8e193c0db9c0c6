#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine.h"
#include "service/call_state.h"
#include "service/match_outbox.h"
#include "service/pacing.h"

namespace Solitaire::GameScripts {

inline constexpr int kUnauthorized = 401;
inline const std::pair<std::string, std::string> kJsonHeader{"Content-Type", "application/json; charset=UTF-8"};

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
    /// An ask that waits until no match is in play and the outbox is empty, since a token of another account would
    /// leave their posts behind; and since when.
    enum class LinkAsk { None, First, Later } linkAskWaits = LinkAsk::None;
    double linkAskWaitsSince = 0;

    /// Refused and held calls, oldest first.
    std::vector<std::shared_ptr<CallState>> awaitingToken;
    OutageWatch outage;

    MatchOutbox outbox;
    RoutineHandle outboxTimer;
};

}  // namespace Solitaire::GameScripts
