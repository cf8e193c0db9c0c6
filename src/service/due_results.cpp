/*
 * Keeps the unanswered match results as one JSON list under a single settings key. Each change
 * reads the whole list, edits it and writes it back. An entry is known by its path and the match
 * id in its body, so a match has at most one entry for each path.
 */
#include "service/due_results.h"

#include <algorithm>

#include "engine/host/settings_store.h"
#include "engine/log.h"
#include "service/match_post_queue.h"
#include "service/token_payload.h"

namespace Solitaire::GameScripts {
namespace {

constexpr std::string_view kDueResultsSave = "vqsolitaire_dueresults";

void Store(const std::vector<DueResult>& results) {
    if (results.empty()) return Host().settings.DeleteKey(kDueResultsSave);
    Host().settings.SetString(kDueResultsSave, WriteJson(results));
}

auto IsFor(std::string_view path, std::string_view matchId) {
    // The views are copied but not their text, so the predicate must not outlive the statement
    // that makes it.
    return [=](const DueResult& result) { return result.path == path && MatchIdOf(result.body) == matchId; };
}

}  // namespace

std::string AccountOf(std::string_view token) {
    const auto payloadText = DecodeTokenPayload(token);
    const auto payload = payloadText ? ReadTokenPayload(*payloadText) : std::nullopt;
    // A token that cannot be decoded or parsed gives an empty account, not an error.
    if (!payload) return {};
    return payload->uid.empty() ? payload->usn : payload->uid;
}

std::vector<DueResult> DueResults() {
    const std::string text = Host().settings.GetString(kDueResultsSave);
    if (text.empty()) return {};
    auto results = ReadJson<std::vector<DueResult>>(text);
    if (results) return std::move(*results);
    Log::Warning("The results that were due cannot be read: {}", results.Error());
    return {};
}

void KeepDueResult(DueResult result) {
    std::vector<DueResult> results = DueResults();
    const auto kept = std::ranges::find_if(results, IsFor(result.path, MatchIdOf(result.body)));
    if (kept == results.end()) {
        results.push_back(std::move(result));
    } else {
        *kept = std::move(result);
    }
    Store(results);
}

void DropDueResult(std::string_view path, std::string_view matchId) {
    std::vector<DueResult> results = DueResults();
    if (std::erase_if(results, IsFor(path, matchId)) > 0) Store(results);
}

void DropDueScore(std::string_view matchId, std::string_view scoreBody) {
    std::vector<DueResult> results = DueResults();
    bool dropped = false;
    for (DueResult& result : results) {
        // The score's body must match as well: if 150 has replaced 120 for a match, a late answer
        // to 120 must not clear 150.
        if (result.scoreBody != scoreBody || MatchIdOf(result.body) != matchId) continue;
        result.scorePath.clear();
        result.scoreBody.clear();
        dropped = true;
    }
    if (dropped) Store(results);
}

}  // namespace Solitaire::GameScripts
