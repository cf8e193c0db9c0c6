/*
 * Keeps tab buttons and their pages in step with one current tab. The service stores the tab and
 * raises an event; each following button compares it with its own and starts a routine that
 * switches its page and picture.
 */
#include "toolkit/tabs.h"

#include "engine/log.h"
#include "engine/ui/button.h"

namespace Solitaire::GameUtils {

void TabsService::ChangeTab(Tab tab) {
    if (tab == currentTab) return;
    // Stored before the event, so a handler that asks for the same tab again returns at once.
    currentTab = tab;
    Log::Info("Changing Tab");
    OnSelectionChanged(tab);
}

void TabButton::OnEnabled() {
    Follow(_service);
}

void TabButton::OnFirstFrame() {
    ButtonImage = Object().Get<Image>();
    // The picture found here becomes the unselected one, so it has to be read before `Show`
    // replaces it.
    if (ButtonImage) DeSelectSprite = ButtonImage->GetSprite();
    if (!Object().Children().empty()) ButtonText = Object().Children().front()->Get<Text>();
    if (auto* button = Object().Get<Button>()) {
        SelectedSprite = button->sprites.selected;
        button->onClick.Subscribe(Bind(this, &TabButton::OnClick));
    }
}

void TabButton::OnDisabled() {
    if (_service) _service->OnSelectionChanged.Unsubscribe(*this);
}

void TabButton::Follow(Ref<TabsService> service) {
    // Keeps a repeated call, such as the one from `OnEnabled`, from subscribing twice.
    if (_service) _service->OnSelectionChanged.Unsubscribe(*this);
    _service = std::move(service);
    if (!_service || !IsActiveAndEnabled()) return;
    _service->OnSelectionChanged.Subscribe(Bind(this, &TabButton::ONSelectionChanged));
    BeginShowing(_service->currentTab == tab);
}

void TabButton::ONSelectionChanged(TabsService::Tab selectedTab) {
    const bool selected = selectedTab == tab;
    // A button for `None` works as a toggle: each `None` event flips it, and another tab closes
    // it.
    if (tab == TabsService::Tab::None) {
        BeginShowing(selected && !_willBeSelected);
    } else if (selected != _willBeSelected) {
        BeginShowing(selected);
    }
}

Routine TabButton::EnableSelection() {
    return Show(true);
}

Routine TabButton::DisableSelection() {
    return Show(false);
}

// `_willBeSelected` changes at once while `IsSelected` waits for the routine, so a tab chosen and
// left within one frame still counts as a change. Stopping the older routine keeps it from
// applying its outdated state.
void TabButton::BeginShowing(bool selected) {
    _willBeSelected = selected;
    _showing.Stop();
    _showing = StartRoutine(selected ? EnableSelection() : DisableSelection());
}

Routine TabButton::Show(bool selected) {
    co_await NextFrame();
    IsSelected = selected;
    if (screenToShow) screenToShow->SetActive(selected);
    if (ButtonImage) ButtonImage->SetSprite(selected ? SelectedSprite : DeSelectSprite);
}

}  // namespace Solitaire::GameUtils
