#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"

namespace Solitaire::GameScripts {

/// A match's result that the service has not answered yet, with the account whose token alone may post it.
struct DueResult {
    std::string account, path, body;
    JSON_FIELDS(account, path, body)
};

/// The account that a token speaks for: its `uid`, or its user name if it has none.
std::string AccountOf(std::string_view token);

/// The due results in the settings store, oldest first. Each is safe from a crash once `KeepDueResult` has returned.
std::vector<DueResult> DueResults();
/// Replaces the one for the same path and match.
void KeepDueResult(DueResult result);
void DropDueResult(std::string_view path, std::string_view matchId);

}  // namespace Solitaire::GameScripts
