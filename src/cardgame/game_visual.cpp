/*
 * Offers a choice of pictures as tiles and remembers the chosen one by name in the settings store.
 * InitElements has to run before Choose, MarkChoice or Find, since it gives the tiles the names
 * that these use. LoadChoice and Choose set VisualName, and MarkChoice then decides from it which
 * tile is ticked.
 */
#include "cardgame/game_visual.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/host/settings_store.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace Kestrune::Controller {

void VisualiseElement::ActivateCheckmark() {
    CheckMark->Object().SetActive(true);
}

void VisualiseElement::DeactivateCheckmark() {
    CheckMark->Object().SetActive(false);
}

void GameVisual::InitElements() {
    for (std::size_t i = 0; i < Elements.size(); ++i) {
        VisualiseElement& element = *Elements[i];
        // A tile without a preview makes at() throw, so the plain index below stays in range.
        element.VisualImage->SetSprite(Previews.at(i));
        element.ElementName = Previews[i].Name();
        element.Object().SetName(element.ElementName);
    }
}

void GameVisual::LoadChoice() {
    SettingsStore& settings = Host().settings;
    if (!settings.HasKey(SaveName)) settings.SetString(SaveName, DefaultName);
    VisualName = settings.GetString(SaveName, DefaultName);
}

// The tiles keep their looks until MarkChoice is called.
void GameVisual::Choose(VisualiseElement& element) {
    Current = element;
    VisualName = element.ElementName;
    Host().settings.SetString(SaveName, VisualName);
}

void GameVisual::MarkChoice() const {
    for (const Ref<VisualiseElement>& element : Elements) {
        Animator& animator = *element->Anim;
        const bool chosen = element->ElementName == VisualName;
        animator.SetEnabled(chosen);
        if (chosen) {
            element->ActivateCheckmark();
            animator.speed = 1;
            animator.SetTrigger(VisualiseElement::kActionTrigger);
        } else {
            element->DeactivateCheckmark();
            // A disabled animator leaves the tile as it stood, perhaps in mid-turn, so it is set
            // straight here.
            element->Object().SetRotation(0);
        }
    }
}

Ref<VisualiseElement> GameVisual::Find(const std::string& name) const {
    const auto found = std::ranges::find(Elements, name, [](const auto& element) { return element->ElementName; });
    return found == Elements.end() ? nullptr : *found;
}

}  // namespace Kestrune::Controller
