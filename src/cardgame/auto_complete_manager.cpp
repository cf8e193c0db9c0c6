/*
 * Finishes a game by itself by playing one hint after another once the table allows it.
 * Availability is switched on and off from outside; the first time the mode's conditions hold, the
 * run starts at once, and otherwise the button or the A key can start it. Start launches a routine
 * that makes a move, waits for the cards to settle and repeats. A run cut off by hiding the object
 * is remembered and begun again when it is shown.
 */
#include "cardgame/auto_complete_manager.h"

#include <algorithm>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "cardgame/hint_manager.h"
#include "engine/engine.h"
#include "engine/log.h"

namespace Kestrune::Controller {

void AutoCompleteManager::OnEnabled() {
    if (std::exchange(_startWhenShown, false)) Start();
}

void AutoCompleteManager::OnEveryFrame() {
    if (Engine::Current().GetInput().WentDownThisFrame(Key::A)) CompleteGame();
}

void AutoCompleteManager::OnDisabled() {
    if (!IsAutoCompleteActive) return;
    // Stopping clears `_startWhenShown`, so the flag can only be set afterwards.
    StopAutoComplete();
    _startWhenShown = true;
}

void AutoCompleteManager::CompleteGame() {
    // Uses up the permission, so a second key press does nothing until availability is activated
    // again.
    if (std::exchange(_isCanComplete, false)) Start();
}

void AutoCompleteManager::Start() {
    if (!IsActiveAndEnabled()) {
        _startWhenShown = true;
        return;
    }
    // Ends an earlier run, so that two never move cards at the same time.
    _routine.Stop();
    IsAutoCompleteActive = true;
    ShowButton();
    _routine = StartRoutine(AutoCompleteRoutine());
}

void AutoCompleteManager::StopAutoComplete() {
    _routine.Stop();
    _startWhenShown = false;
    if (std::exchange(IsAutoCompleteActive, false)) HintComponent->UpdateAvailableForDragCards(false);
}

Routine AutoCompleteManager::AutoCompleteRoutine() {
    const CardLogic& table = *CardLogicComponent;
    // It is started from the middle of a move, a deal or an undo, which has to finish first.
    do {
        // Waits at least one frame even if no card is moving yet.
        co_await NextFrame();
    } while (table.IsCardMoving());

    HintComponent->UpdateAvailableForAutoCompleteCards();
    while (table.IsGameStarted && HintComponent->IsHasHint()) {
        const int stepsBefore = table.GameManagerComponent->StepCount();
        HintComponent->HintAndSet(HintSetTransitionTime);
        do {
            co_await NextFrame();
        } while (table.IsCardMoving());
        // The hint led to no counted step, so the same one could come up for ever; the run ends
        // instead.
        if (table.GameManagerComponent->StepCount() == stepsBefore) break;
    }
    StopAutoComplete();
}

void AutoCompleteManager::SetEnableAutoCompleteFeature(bool state) {
    _autoCompleteFeatureEnable = state;
    if (!state) _startWhenShown = false;
    ShowButton();
}

// Outside FullGameSession, the pack must be there and empty, the waste hold at most one card, and
// each card in the bottom decks be draggable. An empty bottom deck passes, as does a table without
// a waste.
bool AutoCompleteManager::CheckAvailabilityByMode() const {
    if (Mode == AutoCompleteMode::FullGameSession) return true;
    const CardLogic& table = *CardLogicComponent;
    const auto isClear = [](const Ref<Deck>& deck) {
        return std::ranges::all_of(deck->CardsArray, &Card::IsDraggable);
    };
    return table.PackDeck && !table.PackDeck->HasCards() && (!table.WasteDeck || table.WasteDeck->CardsCount() <= 1) &&
           std::ranges::all_of(table.BottomDeckArray, isClear);
}

void AutoCompleteManager::ActivateAutoCompleteAvailability() {
    _isCanComplete = true;
    // `isAvailable` stays set, even through a deactivation, so later calls only update the button
    // and do not start a run.
    if (_autoCompleteFeatureEnable && !isAvailable && CheckAvailabilityByMode()) {
        isAvailable = true;
        Log::Info("Setting On AutoComplete");
        CompleteGame();
    }
    ShowButton();
}

void AutoCompleteManager::DeactivateAutoCompleteAvailability() {
    _isCanComplete = false;
    ShowButton();
}

void AutoCompleteManager::ShowButton() const {
    if (!AutoCompleteHintButtonObj) return;
    // Hidden during a run as well, so the button cannot start a second one.
    AutoCompleteHintButtonObj->SetActive(_isCanComplete && _autoCompleteFeatureEnable && !IsAutoCompleteActive &&
                                         CheckAvailabilityByMode());
}

}  // namespace Kestrune::Controller
