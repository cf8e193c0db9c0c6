#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace Solitaire::GameScripts {

/// A match's result that the service has not answered yet, with the account whose token alone may post it, and the
/// match's last score while the service may not have it: that goes first, since the result stands on it.
struct DueResult {
    std::string account, path, body;
    std::string scorePath, scoreBody;
    JSON_FIELDS(account, path, body, scorePath, scoreBody)
};

/// The account that a token speaks for: its `uid`, or its user name if it has none.
std::string AccountOf(std::string_view token);

/// The due results in the settings store, oldest first. Each is safe from a crash once `KeepDueResult` has returned.
std::vector<DueResult> DueResults();
/// Replaces the one for the same path and match.
void KeepDueResult(DueResult result);
void DropDueResult(std::string_view path, std::string_view matchId);
/// The service has this score of the match, so its result may go.
void DropDueScore(std::string_view matchId, std::string_view scoreBody);

}  // namespace Solitaire::GameScripts
