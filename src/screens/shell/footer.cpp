/*
 * Keeps the footer's buttons in step through one shared service. A click hands the button's tab to
 * the service, whose event tells the subscribed buttons, and each compares that tab with its own
 * to raise or lower its icon. The marked one also takes over the single highlight.
 */
#include "screens/shell/footer.h"

#include "engine/scene_object.h"
#include "engine/ui/button.h"

namespace Solitaire::GUI {
namespace {

constexpr float kSelectedIconRise = 100;

}  // namespace

void FooterService::ChangeTab(Tab tab) {
    // Choosing the marked tab again raises no event, so nothing that hangs on the selection runs
    // twice.
    if (tab == currentTab) return;
    currentTab = tab;
    OnSelectionChanged(tab);
}

void FooterTabButton::OnFirstFrame() {
    if (auto* button = Object().GetInChildren<Button>()) {
        button->onClick.Subscribe(Bind(this, &FooterTabButton::OnClick));
        _buttonIcon = button->Object();
    }
    _footerService = FooterService::Instance();
    if (!_footerService) return;
    _footerService->OnSelectionChanged.Subscribe(Bind(this, &FooterTabButton::ChangeSelection));
    // Must be set before the call below, which moves the highlight for a tab marked earlier.
    _highlightObject = _footerService->highlightObject;
    // The navigator starts first, and may have marked a tab already.
    if (_footerService->currentTab != Tab::None) ChangeSelection(_footerService->currentTab);
}

void FooterTabButton::OnClick() {
    if (_footerService) _footerService->ChangeTab(tab);
}

void FooterTabButton::ChangeSelection(Tab newTab) {
    const bool selected = newTab == tab;
    if (_buttonIcon) _buttonIcon->SetLocalPosition({0, selected ? kSelectedIconRise : 0});
    if (itemText) itemText->SetActive(selected);
    if (!selected || !_highlightObject) return;

    // Read before the change of parent and put back after it, so the highlight keeps its height
    // and only centres on x = 0.
    const float height = _highlightObject->AnchoredPosition().y;
    _highlightObject->SetParent(Object());
    _highlightObject->SetSiblingIndex(0);
    _highlightObject->SetAnchoredPosition({0, height});
}

void CloseButtonController::OnFirstFrame() {
    if (auto* button = Object().Get<Button>()) button->onClick.Subscribe(Bind(this, &CloseButtonController::OnClick));
}

void CloseButtonController::OnClick() {
    if (FooterService* footer = FooterService::Instance()) footer->ChangeTab(Tab::Home);
}

}  // namespace Solitaire::GUI
