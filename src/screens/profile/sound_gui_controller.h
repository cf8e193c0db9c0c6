#pragma once

#include "engine/component.h"

namespace Solitaire::GUI {

/// Joins the lobby's sound panel to the `AudioController`: the panel's controls call the four operations, and its looks
/// follow the events.
class SoundGUIController : public Component {
public:
    void OnFirstFrame() override { StartRoutine(FollowAudio()); }

    void ToggleSound();
    void ToggleMusic();
    void SetVolume(float value);
    void SetMusicVolume(float value);

    /// Raised once, with the settings as they are at the start.
    Event<float> loadVolumeEvent, loadMusicVolumeEvent;
    Event<bool> loadSoundOnEvent, loadMusicOnEvent;

    Event<float> changeVolumeEvent, changeMusicVolumeEvent;
    /// Whether anything is heard: the switch is on and the volume above zero. Raised at the start too.
    Event<bool> soundOnOffEvent, musicOnOffEvent;

private:
    Routine FollowAudio();
    void ChangeVolumeEventHandler(float volume) { changeVolumeEvent(volume); }
    void ChangeMusicVolumeEventHandler(float volume) { changeMusicVolumeEvent(volume); }
    void VolumeOnOffEventHandler(bool on);
    void VolumeMusikOnOffEventHandler(bool on);
    void SoundOnOffEventHandler(bool on);
    void MusicOnOffEventHandler(bool on);
};

}  // namespace Solitaire::GUI
