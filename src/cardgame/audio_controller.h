#pragma once

#include <string_view>
#include <vector>

#include "engine/audio_source.h"
#include "service/kestrune.h"
#include "toolkit/mono_singleton_generic.h"
#include "toolkit/sound/mute_type.h"

namespace Kestrune::Controller {

/// Plays the effects of the card table and of the lobby's windows, and is the one place where the sound settings are
/// read and changed. They start from what is stored, and every change is passed on to the `SoundMaster`, so that it
/// holds for the music and the clicks too.
class AudioController : public MonoSingletonGeneric<AudioController> {
public:
    enum class AudioType {
        ButtonClick,
        Error,
        Move,
        MoveToWaste,
        MoveToPack,
        MoveToAce,
        Win,
        Hint,
        WindowClose,
        WindowOpen,
    };

    void OnCreate() override;

    void Play(AudioType type);
    void Play(int audioClipIndex);
    /// Takes the name or the number of a kind; any other text is a click.
    void Play(std::string_view audioClipName);

    bool SoundOn() const { return _soundOn; }
    bool MusicOn() const { return _musicOn; }
    float Volume() const { return _volume; }
    float VolumeMusic() const { return _volumeMusic; }
    void SetSound(bool on);
    void SetMusic(bool on);
    /// The same two switches, seen from the other side.
    void SetMute(bool state, MuteType muteType);
    /// Also plays a sample at the new volume.
    void SetVolumeSound(float value);
    void SetVolumeMusic(float volume);

    Ref<AudioSource> mainSource;
    AudioClip move, moveToPack, moveToWaste, error, win, buttonClick, hint, windowClose, windowOpen;
    /// Cards that reach the foundations in quick succession play these in turn.
    std::vector<AudioClip> moveToAce;

    Event<bool> ChangeSoundOnEvent, ChangeMusicOnEvent;
    Event<float> ChangeVolumeEvent, ChangeVolumeMusicEvent;
    /// Raised when a volume leaves or reaches zero.
    Event<bool> VolumeOnEvent, VolumeMusicOnEvent;

private:
    void PlayMoveToAceLogic();
    void PlayOnce(const AudioClip& clip);
    void ApplyToSource();

    bool _soundOn = true, _musicOn = true;
    float _volume = 1, _volumeMusic = 1;
    /// Long ago at first, so that the first card starts the series.
    double _moveToAceLastPlayTime = -1e9;
    std::size_t _moveToAceClipIdToPlay = 0;
};

}  // namespace Kestrune::Controller
