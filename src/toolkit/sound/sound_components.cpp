/*
 * Small components that hand their clips to the `SoundMaster`. Each looks it up at the moment of
 * playing and keeps no reference, so one created or destroyed in between is noticed.
 */
#include "toolkit/sound/sound_components.h"

#include "engine/ui/button.h"
#include "toolkit/sound/sound_master.h"

namespace Solitaire::GameUtils {

void ButtonClickSound::OnFirstFrame() {
    if (auto* button = Object().Get<Button>()) button->onClick.Subscribe(Bind(this, &ButtonClickSound::ClickSound));
}

void ButtonClickSound::ClickSound() {
    if (auto* sound = SoundMaster::Instance()) sound->PlayClip(0, clickSound ? clickSound : sound->buttonClick);
}

void PlaySound::PlayClip() {
    if (auto* sound = SoundMaster::Instance()) sound->PlayClip(delay, clip);
}

void StartSound::OnFirstFrame() {
    if (auto* sound = SoundMaster::Instance()) sound->PlayClip(delay, startClip);
}

void StartMusic::OnFirstFrame() {
    // An empty clip leaves the current music as it is.
    if (auto* sound = SoundMaster::Instance()) sound->SetMusicAndPlay(startClip);
}

}  // namespace Solitaire::GameUtils
