/*
 * Holds a slide's active flag and announces its changes, and measures and places the slide for the
 * navigator.
 */
#include "screens/shell/gui_slide.h"

namespace Solitaire::GUI {

void GuiSlide::SetIsActive(bool status) {
    // Stored before the event, so that a subscriber who asks `GetIsActive` gets the new state.
    _isActive = status;
    OnActiveChanged(status);
}

void GuiSlide::WhenOpened(Action action) {
    // An earlier subscriber may already have navigated away.
    OnActiveChanged.Subscribe(Bind(this, [this, action](bool active) {
        if (active && _isActive) action();
    }));
}

void GuiSlide::WhenLeft(Action action) {
    OnActiveChanged.Subscribe(Bind(this, [action](bool active) {
        if (!active) action();
    }));
}

float GuiSlide::Width() const {
    return Object().Size().y;
}

Vec2 GuiSlide::AnchoredPosition() const {
    return Object().AnchoredPosition();
}

void GuiSlide::SetAnchoredPosition(Vec2 position) {
    Object().SetAnchoredPosition(position);
}

void GuiSlide::Park() {
    SetAnchoredPosition({0, -3 * kScreenSize.y});
}

float GuiSlide::DistanceTo(const Ref<GuiSlide>& neighbour) const {
    // Half of each length, so the distance runs from centre to centre: heights of 1000 and 600
    // give 800. Without a neighbour it is 0.
    return neighbour ? (Width() + neighbour->Width()) / 2 : 0;
}

}  // namespace Solitaire::GUI
