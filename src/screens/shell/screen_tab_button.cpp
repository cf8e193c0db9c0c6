/*
 * Ties a tab button to the service that `_findService` returns, with `_rules` setting when it
 * starts to follow, what is logged and whether the label changes colour. The service is looked up
 * afresh at each use and never kept, so a click while there is none does nothing.
 */
#include "screens/shell/screen_tab_button.h"

#include "engine/log.h"

namespace Solitaire::GUI {

void ScreenTabButton::OnCreate() {
    if (_rules.followsFromCreation) StartFollowing();
}

void ScreenTabButton::OnFirstFrame() {
    TabButton::OnFirstFrame();
    if (!_rules.followsFromCreation) StartFollowing();
}

void ScreenTabButton::StartFollowing() {
    const Ref<GameUtils::TabsService> service = _findService();
    if (!service && _rules.withoutService) Log::Info("{}", _rules.withoutService);
    Follow(service);
}

void ScreenTabButton::OnClick() {
    if (const Ref<GameUtils::TabsService> service = _findService()) service->ChangeTab(tab);
}

Routine ScreenTabButton::EnableSelection() {
    // The base routine must end before the label changes colour.
    co_await TabButton::EnableSelection();
    Recolour(selectedLabelColor);
    if (_rules.whenSelected) Log::Info("{}", _rules.whenSelected);
}

Routine ScreenTabButton::DisableSelection() {
    co_await TabButton::DisableSelection();
    Recolour(deselectedLabelColor);
}

void ScreenTabButton::Recolour(Color color) {
    if (_rules.recoloursLabel && ButtonText) ButtonText->SetColor(color);
}

}  // namespace Solitaire::GUI
