/*
 * Flips the player's settings for sound, auto-complete, hand orientation and card highlighting,
 * and slides the settings bar in or out. Each switch handler changes its value, hands it to
 * whatever acts on it and ends in ShowSwitches, which redraws the switches from the current state.
 * The manager holds the sound and auto-complete flags itself, while the other two live in the card
 * logic.
 */
#include "cardgame/audio_controller.h"
#include "cardgame/auto_complete_manager.h"
#include "cardgame/card_logic.h"
#include "cardgame/deck.h"
#include "cardgame/game_manager.h"
#include "cardgame/switch_sprite_component.h"
#include "engine/animator.h"
#include "engine/ui/layout_group.h"

namespace Kestrune::Controller {

void GameManager::TryShowBar() {
    _isBarActive = !_isBarActive;
    _settingsPanelAnimator->SetBool(_showBottomBarKey, _isBarActive);
}

void GameManager::OnClickSoundSwitch() {
    _soundEnable = !_soundEnable;
    if (_audioController) _audioController->SetSound(_soundEnable);
    ShowSwitches();
}

void GameManager::OnClickAutoCompleteEnablingSwitch() {
    _autoCompleteEnable = !_autoCompleteEnable;
    _cardLogic->AutoCompleteComponent->SetEnableAutoCompleteFeature(_autoCompleteEnable);
    ShowSwitches();
}

void GameManager::OnClickOrientationSwitch() {
    HandOrientation& hand = _cardLogic->Orientation;
    hand = hand == HandOrientation::RIGHT ? HandOrientation::LEFT : HandOrientation::RIGHT;
    _cardLogic->SetHandOrientation();
    ShowSwitches();
}

void GameManager::OnClickHighlightDraggableSwitch() {
    _cardLogic->HighlightDraggable = !_cardLogic->HighlightDraggable;
    // The flag changes first, so that the decks recolour under its new value.
    for (const auto& deck : _cardLogic->AllDeckArray) deck->UpdateBackgroundColor();
    ShowSwitches();
}

void GameManager::ShowSwitches() {
    const bool rightHanded = _cardLogic->Orientation == HandOrientation::RIGHT;
    _soundSwitcher->UpdateSwitchImg(_soundEnable);
    _autoCompleteSwitcher->UpdateSwitchImg(_autoCompleteEnable);
    _orientationSwitcher->UpdateSwitchImg(rightHanded);
    _highlightDraggableSwitcher->UpdateSwitchImg(_cardLogic->HighlightDraggable);
    // The settings layout is mirrored for the left hand, and needs the refresh to show it.
    _settingsRef->reversed = !rightHanded;
    _settingsRef->Refresh();
}

}  // namespace Kestrune::Controller
