/*
 * Keeps one flag for a request that is passing the gates and one for a match being held, and
 * counts as busy while either is set or a scene loads.
 */
#include "screens/play/match_guard.h"

#include "service/velquin_connect.h"
#include "toolkit/loading/scene_loader.h"

namespace Solitaire {

bool MatchGuard::IsBusy() const {
    const auto* loader = GameUtils::SceneLoad::SceneLoader::Instance();
    return _held || _passingGates || (loader && loader->IsLoading());
}

void MatchGuard::AfterGates(Action request) {
    if (IsBusy()) return;
    _passingGates = true;
    // Both outcomes of the gates run through this. The flag must be cleared before `IsBusy` is
    // asked again, or it would block the very request that set it.
    const auto decided = [this](Action then) {
        return Bind(this, [this, then] {
            _passingGates = false;
            if (!IsBusy()) then();
        });
    };
    Ref(GameScripts::VelquinConnect::Instance())->AfterAllGates(decided(std::move(request)), decided({}));
}

void MatchGuard::Hold(GameScripts::ServiceCall call, Callback<GameScripts::CallFailure> onFailure, Stake stake) {
    _held = true;
    _stake = stake;
    // Lets go first, so that `onFailure` already finds the flag cleared.
    call.OnFailure(Bind(this, [this, onFailure](GameScripts::CallFailure failure) {
        Release();
        onFailure(failure);
    }));
    OnPaidMatchChanged(IsHoldingPaidMatch());
}

void MatchGuard::Release() {
    _held = false;
    OnPaidMatchChanged(false);
}

}  // namespace Solitaire
