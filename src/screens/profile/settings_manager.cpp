/*
 * Restores and marks the stored card front on creation, then passes each click on an element to
 * `CardFrontVisual` as the new choice.
 */
#include "screens/profile/settings_manager.h"

#include "engine/log.h"
#include "engine/ui/button.h"

namespace Solitaire::GUI {

void SettingsManager::OnCreate() {
    // The elements are set up before the stored choice is loaded and marked among them.
    InitVisual(CardFrontVisual);
    GetVisualSettings(CardFrontVisual);
}

void SettingsManager::OnFirstFrame() {
    for (const auto& element : CardFrontVisual.Elements) {
        element->Btn->onClick.Subscribe(Bind(this, &SettingsManager::SetFront, element));
    }
}

void SettingsManager::GetVisualSettings(GameVisual& visual) {
    visual.LoadChoice();
    ActionWithAnimationForObjects(CardFrontVisual);
}

void SettingsManager::SetFront(Ref<Kestrune::Controller::VisualiseElement> element) {
    CardFrontVisual.Choose(*element);
    Log::Info("{}{}", CardFrontVisual.SaveName, CardFrontVisual.VisualName);
    // Comes after `Choose`, so that the mark falls on the new front.
    ActionWithAnimationForObjects(CardFrontVisual);
}

}  // namespace Solitaire::GUI
