#include "screens/play/match_guard.h"

#include "toolkit/loading/scene_loader.h"

namespace Solitaire {

bool MatchGuard::IsBusy() const {
    const auto* loader = GameUtils::SceneLoad::SceneLoader::Instance();
    return _held || (loader && loader->IsLoading());
}

void MatchGuard::Hold(GameScripts::ServiceCall call, Action onFailure, Stake stake) {
    _held = true;
    _stake = stake;
    call.OnFailure(Bind(this, [this, onFailure] {
        Release();
        onFailure();
    }));
    OnPaidMatchChanged(IsHoldingPaidMatch());
}

void MatchGuard::Release() {
    _held = false;
    OnPaidMatchChanged(false);
}

}  // namespace Solitaire
