#include "service/match_outbox.h"

#include <algorithm>
#include <set>

#include "engine/host/settings_store.h"
#include "engine/json_document.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "service/call_state.h"
#include "service/records/match.h"
#include "service/token_payload.h"

namespace Solitaire::GameScripts {
namespace {

constexpr std::string_view kKeptMatchesSave = "vqsolitaire_dueresults";

/// A result that the service is slow to take, though it does take posts, may pass over the scores before the last one
/// after so many seconds.
constexpr double kResultPatience = 60;
/// A match's last score is given up after so many failed attempts, or seconds, from the end of the match, so that a
/// service that never takes it cannot hold up the result on which the prize or the refund is paid.
constexpr int kScoreTries = 8;
constexpr double kScoreSeconds = 600;
/// The longest wait while the result screen waits on its result.
constexpr double kOnScreenWait = 10;

}  // namespace

std::string MatchIdOf(std::string_view body) {
    const auto document = JsonDocument::Parse(body);
    if (!document) return {};
    const JsonView root = document->Root();
    const std::string id = root[root.Has("gameId") ? "gameId" : "game_id"].AsString().value_or("");
    return Kestrune::Model::SerializedData::IsSentinel(id) ? "" : id;
}

std::string AccountOf(std::string_view token) {
    const auto payloadText = DecodeTokenPayload(token);
    const auto payload = payloadText ? ReadTokenPayload(*payloadText) : std::nullopt;
    if (!payload) return {};
    return payload->uid.empty() ? payload->usn : payload->uid;
}

std::vector<KeptMatch> KeptMatches() {
    const std::string text = Host().settings.GetString(kKeptMatchesSave);
    if (text.empty()) return {};
    auto kept = ReadJson<std::vector<KeptMatch>>(text);
    if (kept) return std::move(*kept);
    Log::Warning("The results that were due cannot be read: {}", kept.Error());
    return {};
}

void MatchOutbox::Restore(double now) {
    for (KeptMatch& kept : KeptMatches()) {
        Begin(std::move(kept.account), kept.tournament, nullptr, false);
        _matches.back().endedAt = now;
        const auto add = [&](std::string path, std::string body, unsigned variant) {
            const std::string serviceId = MatchIdOf(body);
            _entries.push_back({.id = ++_lastId,
                                .match = _current,
                                .isResult = variant == kMatchResult,
                                .endpoint = {.method = HttpMethod::Post,
                                             .path = std::move(path),
                                             .body = std::move(body),
                                             .logs = Logs::UrlThenBody,
                                             .variant = variant | kOutlivesScene},
                                .serviceId = serviceId,
                                .madeAt = now});
        };
        if (!kept.scoreBody.empty()) add(std::move(kept.scorePath), std::move(kept.scoreBody), kMatchScore);
        add(std::move(kept.path), std::move(kept.body), kMatchResult);
    }
    _current = 0;
}

void MatchOutbox::Begin(std::string account, bool tournament, Ref<SceneObject> table, bool onScreen) {
    // A match that was left without a result, and has nothing left to send.
    std::erase_if(_matches, [this](const Match& match) {
        return std::ranges::none_of(_entries, [&](const Entry& entry) { return entry.match == match.key; });
    });
    _matches.push_back({.key = ++_lastId,
                        .account = std::move(account),
                        .tournament = tournament,
                        .table = table,
                        .onScreen = onScreen});
    _current = _lastId;
}

bool MatchOutbox::IsInPlay() const {
    const auto current = std::ranges::find(_matches, _current, &Match::key);
    if (current == _matches.end()) return false;
    return !current->endedAt || std::ranges::any_of(_entries, [this](const Entry& entry) {
        return entry.match == _current && entry.isResult && !entry.posted;
    });
}

void MatchOutbox::Add(Endpoint endpoint, std::shared_ptr<CallState> asker, bool posted, double now) {
    Match& match = *Find(_current);
    const bool isResult = endpoint.Has(kMatchResult);
    if (isResult) {
        match.endedAt = match.endedAt.value_or(now);
        // The end of the match is a fresh attempt at its last score, which would otherwise wait out the back-off of
        // the failures during the match.
        if (posted) {
            for (Entry& entry : _entries) entry.failed = entry.failed && entry.match != match.key;
        }
        const auto kept = std::ranges::find_if(
            _entries, [&](const Entry& entry) { return entry.match == match.key && entry.isResult; });
        if (kept != _entries.end()) {
            kept->posted = kept->posted || posted;
            if (asker) kept->asker = std::move(asker);
            return;
        }
    }
    endpoint.account = match.account;
    std::string serviceId = MatchIdOf(endpoint.body.value_or(""));
    _entries.push_back({.id = ++_lastId,
                        .match = match.key,
                        .isResult = isResult,
                        .endpoint = std::move(endpoint),
                        .serviceId = std::move(serviceId),
                        .madeAt = now,
                        .posted = posted,
                        .asker = std::move(asker)});
    // A new score speaks for the match in place of one that is held up.
    if (!isResult) DropOlderScores(match.key, true);
    if (match.endedAt) Keep();
}

MatchOutbox::Entry* MatchOutbox::Next(const std::string& account, double now) {
    if (_out != 0) return nullptr;
    std::vector<int> patient;
    for (const Entry& entry : _entries) {
        if (entry.isResult && entry.posted && now - entry.madeAt >= kResultPatience) patient.push_back(entry.match);
    }
    for (const int match : patient) DropOlderScores(match);
    for (const Match& match : _matches) {
        if (match.endedAt && now - *match.endedAt >= kScoreSeconds) GiveUpScores(match, "10 minutes");
    }
    const bool waitIsOver = now >= WakeAt();

    // The ids of the service that an earlier post holds.
    std::set<std::string> held;
    for (Entry& entry : _entries) {
        const Match& match = *Find(entry.match);
        const bool mayGo =
            entry.posted && (!entry.failed || waitIsOver) && (match.account.empty() || match.account == account);
        if (mayGo && !held.contains(entry.serviceId)) return &entry;
        held.insert(entry.serviceId);
    }
    return nullptr;
}

double MatchOutbox::WakeAt() const {
    return ResultWaitsOnScreen() ? _waits.NextAttemptWithin(kOnScreenWait) : _waits.NextAttempt();
}

const MatchOutbox::Entry* MatchOutbox::Out() const {
    const auto out = std::ranges::find(_entries, _out, &Entry::id);
    return out == _entries.end() ? nullptr : &*out;
}

void MatchOutbox::Ended(bool settles, bool gotReply, double now) {
    const auto entry = std::ranges::find(_entries, std::exchange(_out, 0), &Entry::id);
    if (entry == _entries.end()) return;
    Match& match = *Find(entry->match);
    const bool wasKept = match.endedAt.has_value();
    if (settles) {
        _waits.Reset();
        _lastGotNoReply = false;
        if (entry->isResult) {
            EraseMatch(match.key);
        } else {
            _entries.erase(entry);
        }
        if (wasKept) Keep();
        return;
    }

    _waits.Failed(now);
    _lastGotNoReply = !gotReply;
    entry->failed = true;
    if (!entry->isResult) {
        if (match.endedAt && ++match.scoreTries >= kScoreTries) GiveUpScores(match, "8 tries");
        DropOlderScores(match.key);
    }
    if (wasKept) Keep();
}

bool MatchOutbox::Hurry() {
    if (!std::exchange(_lastGotNoReply, false)) return false;
    _waits.Hurry();
    return true;
}

const MatchOutbox::Match* MatchOutbox::MatchOf(const Entry& entry) const {
    const auto match = std::ranges::find(_matches, entry.match, &Match::key);
    return match == _matches.end() ? nullptr : &*match;
}

bool MatchOutbox::IsBusy() const {
    if (!_entries.empty()) return true;
    const auto current = std::ranges::find(_matches, _current, &Match::key);
    return current != _matches.end() && current->table && !current->endedAt;
}

bool MatchOutbox::HoldsTournamentGame() const {
    return std::ranges::any_of(_entries, [this](const Entry& entry) { return MatchOf(entry)->tournament; });
}

MatchOutbox::Match* MatchOutbox::Find(int key) {
    const auto match = std::ranges::find(_matches, key, &Match::key);
    return match == _matches.end() ? nullptr : &*match;
}

void MatchOutbox::DropOlderScores(int match, bool onlyFailed) {
    const auto newest = std::ranges::find_if(_entries.rbegin(), _entries.rend(), [&](const Entry& entry) {
        return entry.match == match && !entry.isResult;
    });
    if (newest == _entries.rend()) return;
    const int keep = newest->id;
    std::size_t dropped = 0;
    std::erase_if(_entries, [&](Entry& entry) {
        const bool drops = entry.match == match && !entry.isResult && entry.id != keep && entry.id != _out &&
                           (entry.failed || !onlyFailed);
        if (drops) {
            ++dropped;
            if (entry.asker) entry.asker->Fail(CallFailure::NoReply);
        }
        return drops;
    });
    if (dropped > 0) Log::Info("{} score posts give way to the match's last score", dropped);
}

void MatchOutbox::GiveUpScores(const Match& match, std::string_view why) {
    const auto isScore = [&](const Entry& entry) {
        return entry.match == match.key && !entry.isResult && entry.id != _out;
    };
    if (std::ranges::none_of(_entries, isScore)) return;
    Log::Warning("The service has not taken the last score of a match within {} of its end; its result goes without it",
                 why);
    std::erase_if(_entries, isScore);
    // It goes in the score's place, when the score would have gone again.
    for (Entry& entry : _entries) entry.failed = entry.failed || entry.match == match.key;
    Keep();
}

void MatchOutbox::EraseMatch(int key) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.match == key; });
    std::erase_if(_matches, [&](const Match& match) { return match.key == key && key != _current; });
}

void MatchOutbox::Keep() const {
    std::vector<KeptMatch> kept;
    for (const Match& match : _matches) {
        if (!match.endedAt) continue;
        KeptMatch record{.account = match.account, .tournament = match.tournament};
        for (const Entry& entry : _entries) {
            if (entry.match != match.key) continue;
            std::string& path = entry.isResult ? record.path : record.scorePath;
            std::string& body = entry.isResult ? record.body : record.scoreBody;
            path = entry.endpoint.path;
            body = entry.endpoint.body.value_or("");
        }
        if (!record.body.empty()) kept.push_back(std::move(record));
    }
    if (kept.empty()) return Host().settings.DeleteKey(kKeptMatchesSave);
    Host().settings.SetString(kKeptMatchesSave, WriteJson(kept));
}

bool MatchOutbox::ResultWaitsOnScreen() const {
    return std::ranges::any_of(_entries, [this](const Entry& entry) {
        const Match* match = MatchOf(entry);
        return entry.isResult && entry.posted && match && match->onScreen && match->table;
    });
}

}  // namespace Solitaire::GameScripts
