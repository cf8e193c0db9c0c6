/*
 * Makes windows from templates, shows them and tracks which are open. The `ShowPopUp` overloads
 * meet in the longest one, which has `CreateWindow` build and place the window, then adds the
 * caller's callbacks and starts the opening. `CreateWindow` ties in the two event handlers,
 * through which a window enters `_popupsList` once open and leaves it, to be destroyed, when
 * closed. `SetControlActivity` and `TakeBackKey` go by the child objects instead of that list.
 */
#include "toolkit/windows/gui_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "toolkit/windows/gui_fader_v2.h"

namespace Solitaire::GameUtils {
namespace {

constexpr int kTargetFrameRate = 35;

template <class Kind>
void SetInteractable(SceneObject& root, bool interactable) {
    for (Kind* control : root.GetAllInChildren<Kind>()) control->SetInteractable(interactable);
}

}  // namespace

void GuiController::OnCreate() {
    SoleObject::OnCreate();
    // Asked after the base has run, so a controller that is not the `Instance()` leaves the frame
    // rate alone.
    if (Instance() == this) Engine::Current().SetTargetFrameRate(kTargetFrameRate);
}

PopUpsController* GuiController::ShowPopUp(const PopUpTemplate& popUp, WindowCallback closeCallBack) {
    return ShowPopUp(popUp, Object(), {}, std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const PopUpTemplate& popUp, WindowCallback openCallBack,
                                           WindowCallback closeCallBack) {
    return ShowPopUp(popUp, Object(), std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const PopUpTemplate& popUp, SceneObject& parent, WindowCallback openCallBack,
                                           WindowCallback closeCallBack) {
    return ShowPopUp(popUp, parent, std::nullopt, std::move(openCallBack), std::move(closeCallBack));
}

PopUpsController* GuiController::ShowPopUp(const PopUpTemplate& popUp, SceneObject& parent,
                                           std::optional<Vec2> position, WindowCallback openCallBack,
                                           WindowCallback closeCallBack) {
    PopUpsController* window = CreateWindow(popUp, parent, position);
    if (!window) return nullptr;
    // The second `PopUpInit` for this window, after the one in `CreateWindow`. It comes before
    // `ShowWindow` so that the caller's callbacks are in place when the opening starts.
    window->PopUpInit(std::move(openCallBack), std::move(closeCallBack));
    window->ShowWindow();
    return window;
}

PopUpsController* GuiController::ShowPopUpByDescription(std::string_view description) {
    const PopUpTemplate* popUp = GetPopUpTemplateByDescription(description);
    return popUp ? ShowPopUp(*popUp) : nullptr;
}

PopUpsController* GuiController::CreateWindow(const PopUpTemplate& popUp, SceneObject& parent,
                                              std::optional<Vec2> position) {
    if (!popUp) return nullptr;
    const Node node = popUp.build();
    auto& window = node.Get<PopUpsController>();
    if (!popUp.description.empty()) window.description = popUp.description;
    window.SetControlActivity(false);
    window.PopUpInit(Bind(this, &GuiController::PopUpOpenEventHandler),
                     Bind(this, &GuiController::PopUpCloseEventHandler));
    // A parent outside this object puts the window out of reach of `SetControlActivity` and
    // `TakeBackKey`.
    parent.AddChild(node);

    auto& fader = node.Get<GuiFader_v2>();
    if (position) fader.winOptions.position = *position;
    fader.PlacePanel();
    return &window;
}

void GuiController::AddPopUpTemplate(PopUpTemplate popUp) {
    // Pointers from `GetPopUpTemplateByDescription` go into this list, so they must not be kept
    // across a change to it. Templates with an empty description replace each other too.
    std::erase_if(popUpTemplates, [&](const PopUpTemplate& old) { return old.description == popUp.description; });
    popUpTemplates.push_back(std::move(popUp));
}

const PopUpTemplate* GuiController::GetPopUpTemplateByDescription(std::string_view description) const {
    if (description.empty()) return nullptr;
    for (const PopUpTemplate& popUp : popUpTemplates) {
        if (popUp && popUp.description == description) return &popUp;
    }
    Log::Info("Prefab not found : {}", description);
    return nullptr;
}

PopUpsController* GuiController::GetPopUpWindowByDescription(std::string_view description) const {
    if (description.empty()) return nullptr;
    // Searches from the earliest opened, so that one is returned if two windows share a
    // description.
    for (const auto& window : _popupsList) {
        if (window && window->description == description) return window.Get();
    }
    Log::Info("Window not found : {}", description);
    return nullptr;
}

bool GuiController::HasNoPopUp() const {
    // An entry whose window is gone does not count; such entries stay until the next window opens.
    return std::ranges::none_of(_popupsList, [](const auto& window) { return static_cast<bool>(window); });
}

void GuiController::SetControlActivity(bool active) {
    _isActive = active;
    SetInteractable<Button>(Object(), active);
    SetInteractable<Toggle>(Object(), active);
    SetInteractable<InputField>(Object(), active);
}

bool GuiController::TakeBackKey() {
    const std::vector<PopUpsController*> windows = Object().GetAllInChildren<PopUpsController>();
    if (windows.empty()) return false;
    // A window that does not close on the back key still uses it up, and the caller gets true.
    if (windows.back()->closesOnBackKey) windows.back()->Close();
    return true;
}

void GuiController::PopUpOpenEventHandler(PopUpsController& window) {
    // Taking out the window itself keeps it listed once, at the end, if it opens again.
    std::erase_if(_popupsList, [&](const auto& listed) { return !listed || listed == &window; });
    _popupsList.emplace_back(window);
}

void GuiController::PopUpCloseEventHandler(PopUpsController& window) {
    std::erase(_popupsList, &window);
    window.Object().Destroy();
}

}  // namespace Solitaire::GameUtils
