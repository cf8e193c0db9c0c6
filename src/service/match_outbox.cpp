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
    const auto post = [](unsigned variant, std::string path, std::string body) {
        return Endpoint{.method = HttpMethod::Post,
                        .path = std::move(path),
                        .body = std::move(body),
                        .logs = Logs::UrlThenBody,
                        .variant = variant | kOutlivesScene};
    };
    for (KeptMatch& kept : KeptMatches()) {
        Begin(kept.account, kept.tournament, nullptr, false);
        if (!kept.scoreBody.empty()) Add(post(kMatchScore, kept.scorePath, kept.scoreBody), nullptr, true, now);
        Add(post(kMatchResult, kept.path, kept.body), nullptr, true, now);
    }
    _current = 0;
}

void MatchOutbox::Begin(std::string account, bool tournament, Ref<SceneObject> table, bool onScreen) {
    _matches.push_back({.key = ++_lastKey,
                        .account = std::move(account),
                        .tournament = tournament,
                        .table = table,
                        .onScreen = onScreen});
    _current = _lastKey;
    Prune();
}

bool MatchOutbox::IsInPlay() const {
    const Match* current = Find(_current);
    return current && (!current->endedAt || std::ranges::any_of(current->posts, [](const Post& post) {
               return post.isResult && !post.posted;
           }));
}

void MatchOutbox::Add(Endpoint endpoint, std::shared_ptr<CallState> asker, bool posted, double now) {
    Match& match = *Find(_current);
    const bool isResult = endpoint.Has(kMatchResult);
    endpoint.account = match.account;
    if (asker) asker->endpoint.account = match.account;
    if (match.serviceId.empty()) match.serviceId = MatchIdOf(endpoint.body.value_or(""));
    if (isResult) {
        match.endedAt = match.endedAt.value_or(now);
        // The end of the match is a fresh attempt at its last score, which would otherwise wait out the back-off of
        // the failures during the match.
        if (posted) {
            for (Post& post : match.posts) post.failed = false;
        }
        if (!match.posts.empty() && match.posts.back().isResult) {
            match.posts.back().posted = true;
            match.posts.back().asker = std::move(asker);
            return;
        }
    }
    match.posts.push_back(
        {.isResult = isResult, .endpoint = std::move(endpoint), .madeAt = now, .posted = posted, .asker = asker});
    // A new score speaks for the match in place of one that is held up.
    if (!isResult) DropOlderScores(match, true);
    if (match.endedAt) Keep();
}

MatchOutbox::Match* MatchOutbox::Next(const std::string& account, double now) {
    if (_out != 0) return nullptr;
    for (Match& match : _matches) {
        const bool resultWaits = !match.posts.empty() && match.posts.back().isResult && match.posts.back().posted;
        if (resultWaits && now - match.posts.back().madeAt >= kResultPatience) DropOlderScores(match, false);
        if (match.endedAt && now - *match.endedAt >= kScoreSeconds) GiveUpScores(match, "10 minutes");
    }
    const bool waitIsOver = now >= WakeAt();
    // The ids at the service of the matches whose posts are held up.
    std::set<std::string> held;
    for (Match& match : _matches) {
        if (match.posts.empty()) continue;
        const Post& first = match.posts.front();
        const bool mayGo =
            first.posted && (!first.failed || waitIsOver) && (match.account.empty() || match.account == account);
        if (mayGo && !held.contains(match.serviceId)) return &match;
        held.insert(match.serviceId);
    }
    return nullptr;
}

double MatchOutbox::WakeAt() const {
    const bool resultOnScreen = std::ranges::any_of(_matches, [](const Match& match) {
        return match.onScreen && match.table && match.endedAt && !match.posts.empty();
    });
    return resultOnScreen ? _waits.NextAttemptWithin(kOnScreenWait) : _waits.NextAttempt();
}

const MatchOutbox::Match* MatchOutbox::Out() const {
    return Find(_out);
}

void MatchOutbox::Ended(bool settles, bool gotReply, double now) {
    _outCall = nullptr;
    Match* match = Find(std::exchange(_out, 0));
    if (!match || match->posts.empty()) return;
    Post& post = match->posts.front();
    if (settles) {
        _waits.Reset();
        _lastGotNoReply = false;
        match->posts.pop_front();
    } else {
        _waits.Failed(now);
        _lastGotNoReply = !gotReply;
        post.failed = true;
        if (!post.isResult) {
            if (match->endedAt && ++match->scoreTries >= kScoreTries) GiveUpScores(*match, "8 tries");
            DropOlderScores(*match, false);
        }
    }
    if (match->endedAt) Keep();
    Prune();
}

bool MatchOutbox::Hurry() {
    if (!std::exchange(_lastGotNoReply, false)) return false;
    _waits.Hurry();
    return true;
}

bool MatchOutbox::IsBusy() const {
    const Match* current = Find(_current);
    return std::ranges::any_of(_matches, [](const Match& match) { return !match.posts.empty(); }) ||
           (current && current->table && !current->endedAt);
}

bool MatchOutbox::HoldsTournamentGame(const std::string& account) const {
    return std::ranges::any_of(_matches, [&](const Match& match) {
        return match.tournament && !match.posts.empty() && match.account == account;
    });
}

const MatchOutbox::Match* MatchOutbox::Find(int key) const {
    const auto match = std::ranges::find(_matches, key, &Match::key);
    return match == _matches.end() ? nullptr : &*match;
}

void MatchOutbox::DropOlderScores(Match& match, bool onlyFailed) {
    const auto newest =
        std::ranges::find_if(match.posts.rbegin(), match.posts.rend(), [](const Post& post) { return !post.isResult; });
    if (newest == match.posts.rend()) return;
    const Post* out = _out == match.key ? &match.posts.front() : nullptr;
    const std::size_t dropped = std::erase_if(match.posts, [&](Post& post) {
        const bool drops = !post.isResult && &post != &*newest && &post != out && (post.failed || !onlyFailed);
        if (drops && post.asker) post.asker->Fail(CallFailure::NoReply);
        return drops;
    });
    if (dropped > 0) Log::Info("{} score posts give way to the match's last score", dropped);
}

void MatchOutbox::GiveUpScores(Match& match, std::string_view why) {
    const Post* out = _out == match.key ? &match.posts.front() : nullptr;
    const std::size_t dropped =
        std::erase_if(match.posts, [&](const Post& post) { return !post.isResult && &post != out; });
    if (dropped == 0) return;
    Log::Warning("The service has not taken the last score of a match within {} of its end; its result goes without it",
                 why);
    // The result goes in the score's place, when the score would have gone again.
    for (Post& post : match.posts) post.failed = true;
    Keep();
}

void MatchOutbox::Prune() {
    std::erase_if(_matches, [this](const Match& match) { return match.posts.empty() && match.key != _current; });
}

void MatchOutbox::Keep() const {
    std::vector<KeptMatch> kept;
    for (const Match& match : _matches) {
        if (!match.endedAt || match.posts.empty() || !match.posts.back().isResult) continue;
        KeptMatch& record = kept.emplace_back(KeptMatch{.account = match.account, .tournament = match.tournament});
        for (const Post& post : match.posts) {
            (post.isResult ? record.path : record.scorePath) = post.endpoint.path;
            (post.isResult ? record.body : record.scoreBody) = post.endpoint.body.value_or("");
        }
    }
    if (kept.empty()) return Host().settings.DeleteKey(kKeptMatchesSave);
    Host().settings.SetString(kKeptMatchesSave, WriteJson(kept));
}

}  // namespace Solitaire::GameScripts
