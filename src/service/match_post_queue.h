#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "service/call_state.h"

namespace Solitaire::GameScripts {

/// The id in a score or result body; "" when it has none, or a sentinel in its place.
std::string MatchIdOf(std::string_view body);

/// Lets score and result posts out one at a time in the order made, so that an older score cannot overwrite a newer
/// one. A score is a running total, so a result that is held up may pass over all but the last score before it.
class MatchPostQueue {
public:
    using Call = std::shared_ptr<CallState>;

    void Add(Call call) { _posts.push_back(std::move(call)); }
    /// The post to send now; null when there is none, or one is still out.
    Call TakeNext(double now);
    void Ended(RequestState state);
    /// The post that was let out has been held back unsent.
    void Held() { _oneIsOut = false; }

private:
    /// Fails the scores that a later one makes needless, if a result has been held up.
    void MakeWayForResult(double now);

    std::deque<Call> _posts;
    bool _oneIsOut = false;
    bool _lastTimedOut = false;
};

}  // namespace Solitaire::GameScripts
