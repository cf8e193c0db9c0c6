#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "local_service/state.h"

namespace Solitaire::LocalService {

/// Thrown to turn a request down; the message is fit to show to the player.
struct Refusal : std::runtime_error {
    Refusal(int status, const std::string& message) : std::runtime_error(message), status(status) {}
    int status;
};

/// What the rules work on: the stored state, the time, and the settings that last for one run.
struct World : State {
    Time now = 0;

    std::string credential;
    std::string signingKey;
    bool cheapHashes = false;

    std::string version;
    bool maintenance = false;
    bool tournamentRunning = true;
    std::optional<int> scoreToBeat = 320;

    std::optional<std::string> nextDeal;
    std::optional<int> nextOpponentScore;
    std::string nextDeviceMember;

    const std::string& NameOf(const std::string& account) const { return accounts.at(account).name; }
};

}  // namespace Solitaire::LocalService
