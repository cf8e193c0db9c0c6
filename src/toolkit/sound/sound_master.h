#pragma once

#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "toolkit/sole_object.h"
#include "toolkit/sound/sound_keys.h"

namespace Solitaire::GameUtils {

/// Plays the music, and the sounds of buttons and pop-up windows. Screens change the sound settings through the
/// `AudioController`, which passes them on to this.
class SoundMaster : public SoleObject<SoundMaster> {
public:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    bool SoundOn() const { return _soundOn; }
    bool MusicOn() const { return _musicOn; }
    float Volume() const { return _volume; }
    float VolumeMusic() const { return _volumeMusic; }
    virtual void SetSound(bool on);
    virtual void SetMusic(bool on);
    void SetVolume(float volume);
    /// Only with `useMusicVolumeControl`.
    void SetVolumeMusic(float volume);
    void ApplyVolume();

    /// The callback runs when the clip has ended or been stopped. With the sound off, or too many effects playing, the
    /// clip and its callback are dropped.
    void PlayClip(float delay, AudioClip clip, Action completeCallBack = {});
    void PlayClip(float delay, AudioClip clip, Vec2 position, Action completeCallBack);
    void SoundPlayClipAtPos(float playDelay, AudioClip clip, Vec2 position, float volumeMultiplier, Action callBack);
    void SoundPlayClick(float playDelay, Action callBack = {});
    void SoundPlayOpenWindow(float playDelay, Action callBack = {});
    void SoundPlayCloseWindow(float playDelay, Action callBack = {});
    void StopAllClip(bool stopMusic);

    void SetMusicAndPlay(const AudioClip& clip);
    /// Fades the music in, or out if it is switched off.
    void PlayCurrentMusic();
    void StopMusic();
    /// Without a fade.
    void ForceStopMusic();

    AudioClip music, buttonClick, openWindow, closeWindow;
    unsigned audioSourcesMaxCount = 10;
    bool saveSettings = true;
    std::string saveNameSound = SoundKeys::kSoundOn;
    std::string saveNameMusic = SoundKeys::kMusicOn;
    std::string saveNameVolume = SoundKeys::kVolume;
    std::string saveNameVolumeMusic = SoundKeys::kVolumeMusic;
    /// How loud the music is at full volume, from 0 to 1.
    float musicVolumeMult = 0.1f;
    /// Otherwise the music's volume follows that of the effects.
    bool useMusicVolumeControl = false;

    Event<float> ChangeVolumeEvent, ChangeVolumeMusicEvent;
    /// Raised when a volume leaves or reaches zero.
    Event<bool> VolumeOnEvent, VolumeMusicOnEvent;
    Event<bool> ChangeSoundOnEvent, ChangeMusicOnEvent;

private:
    void LoadSettings();
    Routine PlayClipAtPoint(float playDelay, AudioClip clip, Vec2 position, float volumeMultiplier,
                            Action completeCallBack);
    AudioSource& CreateAudioSourceAtPos(std::string name, Vec2 position);
    void FadeMusic(float level, Action completeCallBack);
    void SetMusicLevel(float level);

    bool _soundOn = true, _musicOn = true;
    float _volume = 1, _volumeMusic = 1;
    std::vector<Ref<AudioSource>> _tempAudioSources;
    Ref<AudioSource> _musicSource;
    AudioClip _currentMusic;
    /// Fades move this share of the music's volume, so the volume can be changed in the middle of one.
    float _musicLevel = 0;
    int _musicVolumeTween = -1;
};

/// Stores a volume, held to 0..1, and raises the events that are due: it has changed, it has left or reached zero.
void ChangeVolume(float& volume, float newVolume, const Event<float>& changed, const Event<bool>& audibleChanged);

}  // namespace Solitaire::GameUtils
