#pragma once

#include <memory>

#include "engine/callback.h"

namespace Solitaire::GameScripts {

struct CallState;

enum class CallFailure {
    /// The service answered with a status that is no success.
    Refused,
    /// It answered with success, but the body was missing or its receiver could not read it.
    Unreadable,
    /// Nothing usable came back. The service may have acted on the call all the same.
    NoReply,
    /// Nothing left this machine, so the service has not acted on the call.
    NotSent,
    /// The game has no service to send it to: its configuration names none.
    NoService,
};

/// What the player is told wherever an online action fails for want of a service.
inline constexpr char kNoServiceText[] = "No service is set up, so only the offline games can be played.";

/// The asker's handle on one request; it may be dropped, copied or kept for any time. The reply itself travels by the
/// request's route.
///
///     if (_search.IsPending()) return;
///     _search = client.GetFreeOrPaidGame(url).OnFailure(Bind(this, &Search::StopSpinner));
class ServiceCall {
public:
    /// No call: it is not pending and never fails.
    ServiceCall() = default;
    explicit ServiceCall(std::shared_ptr<CallState> state) : _state(std::move(state)) {}

    /// `callback` runs once if the call fails in whatever way, after any receiver, and never from inside the request
    /// method. It may take the `CallFailure` or nothing.
    template <class Function>
    ServiceCall OnFailure(Bound<Function> callback) const {
        if constexpr (std::is_invocable_v<Function&, CallFailure>) {
            return SetFailureCallback(std::move(callback));
        } else {
            const auto ignoringReason = [function = std::move(callback.function)](CallFailure) { function(); };
            return SetFailureCallback(Bound{std::move(callback.receiver), ignoringReason});
        }
    }

    /// True from the request, through any renewal of the token, until just before its receiver or `OnFailure` runs.
    bool IsPending() const;
    /// For a request that a newer one replaces: nobody hears of it again. What the service has received stays done.
    void Cancel() const;

private:
    friend class ServiceReply;

    ServiceCall SetFailureCallback(Callback<CallFailure> callback) const;

    std::shared_ptr<CallState> _state;
};

}  // namespace Solitaire::GameScripts
