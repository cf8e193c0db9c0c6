/*
 * Passes the panel's controls on to the `AudioController` and relays its changes back as events. A
 * routine waits until the controller exists, subscribes to it, and then raises the starting
 * values. Sound and music follow the same path side by side. For the on/off events, a handler is
 * given either the switch or the volume state and reads the other from the controller.
 */
#include "screens/profile/sound_gui_controller.h"

#include "cardgame/audio_controller.h"

namespace Solitaire::GUI {
namespace {

using Kestrune::Controller::AudioController;

AudioController& Audio() {
    // The controller must exist by the time this is called; `FollowAudio` waits for it first.
    return *Ref(AudioController::Instance());
}

}  // namespace

Routine SoundGUIController::FollowAudio() {
    while (!AudioController::Instance()) co_await EndOfFrame();
    AudioController& audio = Audio();
    audio.ChangeVolumeEvent.Subscribe(Bind(this, &SoundGUIController::ChangeVolumeEventHandler));
    audio.ChangeVolumeMusicEvent.Subscribe(Bind(this, &SoundGUIController::ChangeMusicVolumeEventHandler));
    audio.VolumeOnEvent.Subscribe(Bind(this, &SoundGUIController::VolumeOnOffEventHandler));
    audio.VolumeMusicOnEvent.Subscribe(Bind(this, &SoundGUIController::VolumeMusikOnOffEventHandler));
    audio.ChangeSoundOnEvent.Subscribe(Bind(this, &SoundGUIController::SoundOnOffEventHandler));
    audio.ChangeMusicOnEvent.Subscribe(Bind(this, &SoundGUIController::MusicOnOffEventHandler));

    // The subscriptions already stand, so if a control answers one of these events by setting a
    // value, the panel follows that change as well.
    loadVolumeEvent(audio.Volume());
    loadMusicVolumeEvent(audio.VolumeMusic());
    loadSoundOnEvent(audio.SoundOn());
    loadMusicOnEvent(audio.MusicOn());
    // These two calls cover the volumes too, as the handlers weigh them: a switch that is on with
    // a volume of 0 raises false.
    SoundOnOffEventHandler(audio.SoundOn());
    MusicOnOffEventHandler(audio.MusicOn());
}

void SoundGUIController::ToggleSound() {
    Audio().SetSound(!Audio().SoundOn());
}

void SoundGUIController::ToggleMusic() {
    Audio().SetMusic(!Audio().MusicOn());
}

void SoundGUIController::SetVolume(float value) {
    Audio().SetVolumeSound(value);
}

void SoundGUIController::SetMusicVolume(float value) {
    Audio().SetVolumeMusic(value);
}

void SoundGUIController::VolumeOnOffEventHandler(bool on) {
    // Here `on` speaks for the volume, so the switch is looked up; `SoundOnOffEventHandler` does
    // the reverse.
    soundOnOffEvent(on && Audio().SoundOn());
}

void SoundGUIController::VolumeMusikOnOffEventHandler(bool on) {
    musicOnOffEvent(on && Audio().MusicOn());
}

void SoundGUIController::SoundOnOffEventHandler(bool on) {
    soundOnOffEvent(on && Audio().Volume() > 0);
}

void SoundGUIController::MusicOnOffEventHandler(bool on) {
    musicOnOffEvent(on && Audio().VolumeMusic() > 0);
}

}  // namespace Solitaire::GUI
