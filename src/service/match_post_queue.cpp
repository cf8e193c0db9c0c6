#include "service/match_post_queue.h"

#include <algorithm>
#include <vector>

#include "engine/log.h"
#include "service/records/match.h"

namespace Solitaire::GameScripts {
namespace {

/// How long a result waits behind posts that are slow but do get through, in seconds.
constexpr double kResultPatience = 60;

bool IsResult(const MatchPostQueue::Call& call) {
    return call->endpoint.Has(kMatchResult);
}

}  // namespace

std::string MatchIdOf(std::string_view body) {
    const auto document = JsonDocument::Parse(body);
    if (!document) return {};
    const JsonView root = document->Root();
    const std::string id = root[root.Has("gameId") ? "gameId" : "game_id"].AsString().value_or("");
    return Kestrune::Model::SerializedData::IsSentinel(id) ? "" : id;
}

MatchPostQueue::Call MatchPostQueue::TakeNext(double now) {
    if (_oneIsOut || _posts.empty()) return nullptr;
    _oneIsOut = true;
    MakeWayForResult(now);
    Call next = std::move(_posts.front());
    _posts.pop_front();
    return next;
}

void MatchPostQueue::Ended(RequestState state) {
    _oneIsOut = false;
    _lastTimedOut = state == RequestState::TimedOut || state == RequestState::ConnectionTimedOut;
}

void MatchPostQueue::MakeWayForResult(double now) {
    const auto result = std::ranges::find_if(_posts, IsResult);
    if (result - _posts.begin() < 2 || result == _posts.end()) return;
    if (!_lastTimedOut && now - (*result)->madeAt < kResultPatience) return;

    const std::vector<Call> passedOver(_posts.begin(), result - 1);
    _posts.erase(_posts.begin(), result - 1);
    Log::Warning("The service is too slow: {} score posts give way to the last score and the result",
                 passedOver.size());
    for (const Call& call : passedOver) call->Fail(CallFailure::NoReply);
}

}  // namespace Solitaire::GameScripts
