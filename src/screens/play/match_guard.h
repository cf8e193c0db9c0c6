#pragma once

#include "service/service_call.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire {

/// Allows one match request at a time: from the tap until it fails, is turned down, or the lobby gives way to the
/// table. While money is at stake the lobby takes no input and keeps the back key, so that the match cannot be dropped.
///
///     MatchGuard::Get().AfterGates(Bind(this, &ChallengesController::SendAccept, challenge));
///
///     // and in SendAccept:
///     MatchGuard::Get().Hold(client.PostAcceptChallengeData(url, body));
///
/// The reply goes to `FindGameController::ReadMatch`, which lets go when it brings no match.
class MatchGuard : public MonoSingletonGeneric<MatchGuard> {
public:
    enum class Stake { Free, Paid };

    /// The lobby's guard, which must exist.
    static MatchGuard& Get() { return *Ref(Instance()); }

    /// Also while a scene is loading, as a match found then would have no table.
    bool IsBusy() const;
    bool IsHoldingPaidMatch() const { return _held && _stake == Stake::Paid; }

    /// Unless busy, passes the access gates, which may wait for the location check, and then makes the request. Busy
    /// meanwhile, so that a second tap asks for nothing; the request is dropped if a scene begins to load first.
    void AfterGates(Action request);
    /// Takes over the call's `OnFailure`, and passes it on to `onFailure` after letting go.
    void Hold(GameScripts::ServiceCall call, Callback<GameScripts::CallFailure> onFailure = {},
              Stake stake = Stake::Paid);
    void Release();

    /// Whether `IsHoldingPaidMatch`, after each `Hold` and `Release`.
    Event<bool> OnPaidMatchChanged;

private:
    bool _held = false;
    bool _passingGates = false;
    Stake _stake = Stake::Free;
};

}  // namespace Solitaire
