#pragma once

#include "engine/component.h"
#include "service/kestrune.h"

namespace Kestrune::Controller {

class CardLogic;
class HintManager;

enum class AutoCompleteMode {
    /// Whenever a useful move exists.
    FullGameSession,
    /// Once every tableau card can be moved and the stock and the waste are used up.
    OnlyWhenAllDecksClear,
};

/// Plays the useful moves by itself, until none is left or the game ends. It starts unasked once in a scene, and
/// afterwards by its button or the key A. It lives on the table, and pauses while that is hidden.
class AutoCompleteManager : public Component {
public:
    void OnEnabled() override;
    void OnEveryFrame() override;
    void OnDisabled() override;

    void CompleteGame();
    void StopAutoComplete();
    /// The player's switch.
    void SetEnableAutoCompleteFeature(bool state);
    bool CheckAvailabilityByMode() const;
    /// The hint engine reports whether there is a useful move.
    void ActivateAutoCompleteAvailability();
    void DeactivateAutoCompleteAvailability();

    AutoCompleteMode Mode = AutoCompleteMode::FullGameSession;
    bool IsAutoCompleteActive = false;
    float HintSetTransitionTime = 0.2f;
    /// It has started by itself, and will not do so again.
    bool isAvailable = false;

    Ref<HintManager> HintComponent;
    Ref<CardLogic> CardLogicComponent;
    /// Shown while pressing it would complete something.
    Ref<SceneObject> AutoCompleteHintButtonObj;

private:
    void Start();
    Routine AutoCompleteRoutine();
    void ShowButton() const;

    bool _isCanComplete = true;
    bool _autoCompleteFeatureEnable = true;
    bool _startWhenShown = false;
    RoutineHandle _routine;
};

}  // namespace Kestrune::Controller
