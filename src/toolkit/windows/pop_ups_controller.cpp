#include "toolkit/windows/pop_ups_controller.h"

#include "toolkit/extensions/ui_extensions.h"
#include "toolkit/sound/sound_master.h"
#include "toolkit/tweens/simple_tween.h"
#include "toolkit/windows/gui_controller.h"
#include "toolkit/windows/gui_fader_v2.h"

namespace Solitaire::GameUtils {
namespace {

constexpr float kSoundDelay = 0.2f;

}  // namespace

PopUpsController* PopUpTemplate::CreateWindow() const {
    GuiController* manager = GuiController::Instance();
    return manager ? manager->ShowPopUp(*this) : nullptr;
}

PopUpsController* PopUpTemplate::CreateWindowAndClose(float closeTime) const {
    PopUpsController* window = CreateWindow();
    if (window && closeTime > 0) window->CloseWindow(closeTime);
    return window;
}

void PopUpsController::PopUpInit(WindowCallback openDel, WindowCallback closeDel) {
    OpenEvent.Subscribe(std::move(openDel));
    CloseEvent.Subscribe(std::move(closeDel));
}

void PopUpsController::ShowWindow(bool playSound) {
    if (std::exchange(_open, true) || _close) return;
    RefreshWindow();
    playOpen = playSound;
    if (playSound && Sound()) Sound()->PlayClip(kSoundDelay, openClip ? openClip : Sound()->openWindow);

    auto* fader = Object().Get<GuiFader_v2>();
    fader ? fader->FadeIn(0, Bind(this, &PopUpsController::OnOpened)) : OnOpened();
}

void PopUpsController::CloseWindow(bool playSound) {
    if (std::exchange(_close, true)) return;
    SetControlActivity(false);
    playClose = playSound;
    if (playSound && Sound()) Sound()->PlayClip(kSoundDelay, closeClip ? closeClip : Sound()->closeWindow);

    auto* fader = Object().Get<GuiFader_v2>();
    fader ? fader->FadeOut(0, Bind(this, &PopUpsController::OnClosed)) : OnClosed();
}

void PopUpsController::CloseWindow(float delay, Action completeCallBack) {
    closesOnBackKey = false;
    // The manager owns the wait, so the callback comes even if the window has gone by then.
    SimpleTween::Value(MGui() ? MGui()->Object() : Object(), 0.f, 1.f, delay)
        .AddCompleteCallBack(std::move(completeCallBack))
        .AddCompleteCallBack(Bind(this, &PopUpsController::Close));
}

void PopUpsController::SetControlActivity(bool active) {
    // Disabling each control instead would grey them out for the length of every animation.
    Object().SetTakesInput(active);
}

SoundMaster* PopUpsController::Sound() {
    return SoundMaster::Instance();
}

GuiController* PopUpsController::MGui() {
    return GuiController::Instance();
}

void PopUpsController::SetTextString(Ref<Text> text, std::string value) {
    TextExtension::SetText(text.Get(), std::move(value));
}

void PopUpsController::SetImageSprite(Ref<Image> image, const Sprite& sprite) {
    ImageExtension::SetImageSprite(image.Get(), sprite, false);
}

void PopUpsController::OnOpened() {
    SetControlActivity(true);
    _isVisible = true;
    OpenEvent(*this);
}

void PopUpsController::OnClosed() {
    _isVisible = false;
    CloseEvent(*this);
}

}  // namespace Solitaire::GameUtils
