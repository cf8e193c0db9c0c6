/*
 * Keeps one slide current with pop-ups stacked over it, and announces when the front one may have
 * changed. Requests for a slide end in `MakeCurrent`, which closes the pop-ups, lowers the slides
 * still active, then raises the new one and tells it last. A gate goes the same way and afterwards
 * lays home beneath itself. Subscribers run inside these calls and may navigate again, so
 * `current` is compared once more after they have been told.
 */
#include "screens/shell/gui_slider.h"

#include <algorithm>

#include "cardgame/audio_controller.h"
#include "engine/animator.h"
#include "engine/host/device.h"
#include "engine/ui/control.h"
#include "geolocation/geo_location_block.h"
#include "screens/shell/api_call.h"

namespace Solitaire::GUI {
namespace {

using Kestrune::Controller::AudioController;

/// The one pop-up that is inactive while closed, so that its avatars mark the chosen one each time it opens.
constexpr std::string_view kAvatarPanel = "AvatarSelectionPanel";

void Animate(const Ref<Component>& window, const std::string& trigger,
             std::optional<AudioController::AudioType> sound = {}) {
    Animator* animator = window ? window->Object().Get<Animator>() : nullptr;
    if (!animator) return;
    if (AudioController* audio = AudioController::Instance(); audio && sound) audio->Play(*sound);
    animator->SetTrigger(trigger);
}

bool Exists(const Ref<GuiSlide>& slide) {
    if (!slide) Log::Warning("The lobby has no such slide");
    return static_cast<bool>(slide);
}

}  // namespace

void GuiSlider::OnFirstFrame() {
    // A ring takes two slides. With fewer the start ends here, before a slide is made active or
    // the account is asked for.
    if (slides.size() < 2) return;
    LinkRing();
    if (!current) current = slides.front();
    LayOutRing();
    for (const auto& slide : slides) {
        slide->Object().SetTakesInput(slide == current);
        if (slide != current) slide->Park();
    }
    // Comes after every slide has its place and input state, since a subscriber may navigate from
    // inside this call.
    current->SetIsActive(true);
    OnNavigated();
    ApiCall::VqConnect().GetUsername();
}

void GuiSlider::LinkRing() {
    const std::size_t length = slides.size();
    for (std::size_t i = 0; i < length; ++i) {
        // Adding `length` first keeps the unsigned index from wrapping below zero: of four slides,
        // the first gets (0 + 4 - 1) % 4 = 3, the last one, as its `Prev`.
        slides[i]->Prev = slides[(i + length - 1) % length];
        slides[i]->Next = slides[(i + 1) % length];
    }
}

void GuiSlider::LayOutRing() {
    for (Ref<GuiSlide> slide = current->Next; slide && slide != current; slide = slide->Next) {
        const Vec2 step{useSlideWidth ? slide->GetDistToPrev() : 0, Object().Size().y};
        slide->Set(slide->Prev->AnchoredPosition() + step);
    }
}

Ref<GuiSlide> GuiSlider::Find(std::string_view description) const {
    const auto found = std::ranges::find(slides, description,
                                         [](const auto& slide) -> std::string_view { return slide->description; });
    return found == slides.end() ? nullptr : *found;
}

void GuiSlider::ShowGuiSlide(Ref<GuiSlide> slide) {
    ApiCall::VqConnect().GetUsername();
    if (Exists(slide) && MayShow(*slide)) MakeCurrent(slide);
}

void GuiSlider::Open(std::string_view description) {
    ApiCall::VqConnect().GetUsername();
    if (const Ref<GuiSlide> slide = Find(description); Exists(slide)) MakeCurrent(slide);
}

void GuiSlider::SetCurrent(Ref<GuiSlide> slide) {
    // Set first, so that `MakeCurrent` finds the slide current already and returns; what remains
    // of the call below is the request for the account.
    current = slide;
    ShowGuiSlide(slide);
}

bool GuiSlider::MayShow(const GuiSlide& slide) const {
    // A slide that holds the screen gives way only to another that does, so one gate can follow
    // another.
    return !current || !current->holdsScreen || slide.holdsScreen;
}

void GuiSlider::MakeCurrent(Ref<GuiSlide> slide) {
    if (slide == current) return;
    while (!_popUps.empty()) HideGuiSlidePopUp(_popUps.back());
    // The flag is cleared whatever comes next, but home fades only if it is not the slide about to
    // be raised.
    if (std::exchange(_homeIsBackdrop, false) && slide != homeLayer) Animate(homeLayer, _disappearTrigger);

    // Whoever hears of a change may show another slide from inside this call, and that later call has the last word.
    // So the new slide is told last, when nothing is left to do to the others.
    current = slide;
    for (const auto& other : slides) {
        if (other == slide || !other->GetIsActive()) continue;
        Lower(*other);
        other->SetIsActive(false);
        // If slide A is being left for B and a subscriber of A shows C, the inner call has already
        // raised C and told it. Going on would raise B over it.
        if (current != slide) return;
    }
    Raise(*slide);
    // Raised before the slide is told, so that if its subscribers navigate, the event for the
    // final slide comes last.
    OnNavigated();
    slide->SetIsActive(true);
    // Compared again because a subscriber may just have moved on, and then the location is not
    // asked for.
    if (current == slide && slide->description == Slides::kPlayForMoney && _geolocationBlock) {
        _geolocationBlock->getGeolocation();
    }
}

void GuiSlider::ShowGate(Ref<GuiSlide> gate) {
    ShowGuiSlide(gate);
    // The gate may have been refused, or left again by a subscriber, and then home stays as it is.
    // Showing the same gate twice does not animate home again.
    if (!gate || current != gate || !homeLayer || _homeIsBackdrop) return;
    _homeIsBackdrop = true;
    // Home is placed by hand and not through `Raise`, which would let it take input beneath the
    // gate. The order of the two moves to the front puts the gate on top.
    homeLayer->SetAnchoredPosition({0, 0});
    homeLayer->Object().BringToFront();
    gate->Object().BringToFront();
    Animate(homeLayer, _appearTrigger);
}

void GuiSlider::ShowGuiSlidePopUp(Ref<GuiSlide> slide) {
    // The current slide cannot also be a pop-up, and an open one is not stacked twice, so one
    // removal always closes it.
    if (!Exists(slide) || slide == current || std::ranges::count(_popUps, slide) > 0) return;
    _popUps.push_back(slide);
    Raise(*slide);
    if (slide->Object().Name() == kAvatarPanel) slide->Object().SetActive(true);
    OnNavigated();
    slide->OnPopUpChanged(true);
}

void GuiSlider::HideGuiSlidePopUp(Ref<GuiSlide> slide) {
    // Closing a pop-up that is not open does nothing, so callers need not check. An open one
    // leaves the stack before its event, and `Front` is right by then.
    if (!Exists(slide) || std::erase(_popUps, slide) == 0) return;
    Log::Info("Disabling slide {}", slide->Object().Name());
    Lower(*slide);
    if (slide->Object().Name() == kAvatarPanel) slide->Object().SetActive(false);
    OnNavigated();
    slide->OnPopUpChanged(false);
}

void GuiSlider::Raise(GuiSlide& slide) {
    slide.Object().SetWorldPosition({0, 0});
    slide.Object().BringToFront();
    slide.Object().SetTakesInput(true);
    AppearWindow(slide);
}

void GuiSlider::Lower(GuiSlide& slide) {
    // Input stops at once, while the closing animation is still to play.
    slide.Object().SetTakesInput(false);
    DisappearWindow(slide);
}

void GuiSlider::AppearWindow(Ref<Component> window) {
    Animate(window, _appearTrigger, AudioController::AudioType::WindowOpen);
}

void GuiSlider::DisappearWindow(Ref<Component> window) {
    Animate(window, _disappearTrigger, AudioController::AudioType::WindowClose);
}

void GuiSlider::SetControlActivity(bool activity) {
    for (Control* control : Object().GetAllInChildren<Control>()) control->SetInteractable(activity);
}

void GuiSlider::ShowNoBrowserNotice(bool withRegisterUrl) {
    if (registerUrlLine) registerUrlLine->SetActive(withRegisterUrl);
    ShowGuiSlidePopUp(Find(Slides::kNoBrowser));
}

void GuiSlider::OnclickRegister() {
    const Action failed = Bind(this, [this] { ShowNoBrowserNotice(/*withRegisterUrl=*/true); });
    // One action serves both a failure known at once from the return value and one reported
    // through the callback. Should both occur, the second finds the notice open and adds nothing.
    if (!Host().device.OpenUrl(registerUrl, failed)) failed();
}

void GuiSlider::OnCompleteFunction() {
    Log::Info("Callback");
}

void GuiSlider::DeactivateObject(Ref<SceneObject> object) {
    if (object) object->SetActive(false);
}

}  // namespace Solitaire::GUI
