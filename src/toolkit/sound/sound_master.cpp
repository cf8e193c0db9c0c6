/*
 * Plays one looping music source and a limited number of short-lived effect sources, all on child
 * objects of this one. An effect is a routine that creates its source, waits for the clip to end
 * and destroys the source. Music is faded by a tween that moves `_musicLevel`, which is multiplied
 * by the volume setting, so fades and settings do not overwrite each other. The setters store the
 * new state first, and then save it if `saveSettings` is on.
 */
#include "toolkit/sound/sound_master.h"

#include <algorithm>

#include "engine/host/settings_store.h"
#include "engine/node.h"
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {
namespace {

constexpr float kMusicFadeSeconds = 1;

}  // namespace

// The new value is stored before the events go out, so a subscriber that reads the volume gets the
// new one. Going from 0.5 to 0.2 raises only `changed`; going from 0.5 to 0 raises both.
void ChangeVolume(float& volume, float newVolume, const Event<float>& changed, const Event<bool>& audibleChanged) {
    const float before = std::exchange(volume, std::clamp(newVolume, 0.f, 1.f));
    if (volume != before) changed(volume);
    if ((volume > 0) != (before > 0)) audibleChanged(volume > 0);
}

void SoundMaster::OnFirstFrame() {
    if (saveSettings) LoadSettings();
    _musicSource = CreateAudioSourceAtPos("music", Object().WorldPosition());
    _musicSource->loop = true;
    // Music chosen through `SetMusicAndPlay` before this frame takes precedence over the default.
    if (!_currentMusic) _currentMusic = music;
    ApplyVolume();
    PlayCurrentMusic();
}

void SoundMaster::OnDestroyed() {
    // The fade's update is bound to this object, so it must not outlive it.
    SimpleTween::Cancel(_musicVolumeTween, false);
}

void SoundMaster::LoadSettings() {
    SettingsStore& settings = Host().settings;
    _soundOn = settings.GetInt(saveNameSound, 1) > 0;
    _musicOn = settings.GetInt(saveNameMusic, 1) > 0;
    _volume = std::clamp(settings.GetFloat(saveNameVolume, 1), 0.f, 1.f);
    // Without its own control the music takes the effects' volume, whatever was saved for it.
    _volumeMusic = useMusicVolumeControl ? std::clamp(settings.GetFloat(saveNameVolumeMusic, 1), 0.f, 1.f) : _volume;

    // Raised even if the loaded values equal the defaults, so subscribers can take their starting
    // state from here.
    ChangeVolumeEvent(_volume);
    ChangeVolumeMusicEvent(_volumeMusic);
    ChangeMusicOnEvent(_musicOn);
    ChangeSoundOnEvent(_soundOn);
    VolumeMusicOnEvent(_volumeMusic > 0);
    VolumeOnEvent(_volume > 0);
}

void SoundMaster::SetSound(bool on) {
    // Repeating the current state neither saves nor raises anything.
    if (std::exchange(_soundOn, on) == on) return;
    if (saveSettings) Host().settings.SetInt(saveNameSound, on);
    // Clips still in their delay are not playing yet; they find `_soundOn` false when it ends. The
    // music goes on.
    if (!on) StopAllClip(false);
    ChangeSoundOnEvent(on);
}

void SoundMaster::SetMusic(bool on) {
    if (std::exchange(_musicOn, on) == on) return;
    if (saveSettings) Host().settings.SetInt(saveNameMusic, on);
    // Serves both directions, since it reads the `_musicOn` just stored and fades out when that is
    // false.
    PlayCurrentMusic();
    ChangeMusicOnEvent(on);
}

void SoundMaster::SetVolume(float volume) {
    ChangeVolume(_volume, volume, ChangeVolumeEvent, VolumeOnEvent);
    if (!useMusicVolumeControl) ChangeVolume(_volumeMusic, volume, ChangeVolumeMusicEvent, VolumeMusicOnEvent);
    if (saveSettings) Host().settings.SetFloat(saveNameVolume, _volume);
    ApplyVolume();
}

void SoundMaster::SetVolumeMusic(float volume) {
    if (!useMusicVolumeControl) return;
    ChangeVolume(_volumeMusic, volume, ChangeVolumeMusicEvent, VolumeMusicOnEvent);
    if (saveSettings) Host().settings.SetFloat(saveNameVolumeMusic, _volumeMusic);
    ApplyVolume();
}

void SoundMaster::ApplyVolume() {
    // Passing the level unchanged recomputes the source's volume, and a fade under way carries on
    // from the same point.
    SetMusicLevel(_musicLevel);
    for (const auto& source : _tempAudioSources) {
        if (source) source->SetVolume(_volume);
    }
}

void SoundMaster::PlayClip(float delay, AudioClip clip, Action completeCallBack) {
    PlayClip(delay, std::move(clip), Object().WorldPosition(), std::move(completeCallBack));
}

void SoundMaster::PlayClip(float delay, AudioClip clip, Vec2 position, Action completeCallBack) {
    SoundPlayClipAtPos(delay, std::move(clip), position, 1, std::move(completeCallBack));
}

void SoundMaster::SoundPlayClipAtPos(float playDelay, AudioClip clip, Vec2 position, float volumeMultiplier,
                                     Action callBack) {
    StartRoutine(PlayClipAtPoint(playDelay, std::move(clip), position, volumeMultiplier, std::move(callBack)));
}

void SoundMaster::SoundPlayClick(float playDelay, Action callBack) {
    PlayClip(playDelay, buttonClick, std::move(callBack));
}

void SoundMaster::SoundPlayOpenWindow(float playDelay, Action callBack) {
    PlayClip(playDelay, openWindow, std::move(callBack));
}

void SoundMaster::SoundPlayCloseWindow(float playDelay, Action callBack) {
    PlayClip(playDelay, closeWindow, std::move(callBack));
}

void SoundMaster::StopAllClip(bool stopMusic) {
    if (stopMusic) StopMusic();
    for (const auto& source : _tempAudioSources) {
        if (source) source->Stop();
    }
}

Routine SoundMaster::PlayClipAtPoint(float playDelay, AudioClip clip, Vec2 position, float volumeMultiplier,
                                     Action completeCallBack) {
    // A source is counted from the start of its delay, so waiting clips use up the limit too: with
    // a limit of 10, an eleventh is dropped even if the first ten are all still silent.
    if (!_soundOn || _tempAudioSources.size() >= audioSourcesMaxCount) co_return;
    const Ref<AudioSource> source = CreateAudioSourceAtPos("effect", position);
    _tempAudioSources.push_back(source);
    source->SetVolume(volumeMultiplier * _volume);

    if (playDelay > 0) co_await Seconds(playDelay);
    // The sound may have been switched off during the delay.
    if (clip && source && _soundOn) {
        source->clip = clip;
        source->Play();
    }
    while (source && source->IsPlaying()) co_await EndOfFrame();

    // Also reached when the clip was empty or the sound went off during the delay, so the callback
    // runs in those cases as well.
    std::erase(_tempAudioSources, source);
    if (source) source->Object().Destroy();
    completeCallBack();
}

AudioSource& SoundMaster::CreateAudioSourceAtPos(std::string name, Vec2 position) {
    SceneObject& object = Object().AddChild(Node(std::move(name)));
    object.SetWorldPosition(position);
    return object.Add<AudioSource>();
}

void SoundMaster::SetMusicAndPlay(const AudioClip& clip) {
    if (!clip) return;
    _currentMusic = clip;
    PlayCurrentMusic();
}

void SoundMaster::PlayCurrentMusic() {
    // Before the first frame there is no source, and a clip chosen by then waits in
    // `_currentMusic` for `OnFirstFrame`.
    if (!_musicSource || !_currentMusic) return;
    if (!_musicOn) return StopMusic();
    // Only one tween ID is kept, so the old fade has to be ended before a new one takes its place;
    // otherwise both would move the level.
    SimpleTween::Cancel(_musicVolumeTween, true, SimpleTween::CancelCondition::SetEndValue);

    // Read before `Stop`, which would make it false. Music that is already playing this clip goes
    // on without a restart.
    const bool wasPlaying = _musicSource->IsPlaying();
    if (wasPlaying && _musicSource->clip == _currentMusic) return;
    _musicSource->Stop();
    _musicSource->clip = _currentMusic;
    // Only a start from silence fades in; replacing a clip that is playing cuts straight to the
    // new one.
    if (!wasPlaying) {
        SetMusicLevel(0);
        FadeMusic(1, {});
    }
    _musicSource->Play();
}

// The source plays on while it fades and is stopped by the tween's completion. `_currentMusic` is
// kept, so `PlayCurrentMusic` can start it again.
void SoundMaster::StopMusic() {
    SimpleTween::Cancel(_musicVolumeTween, true);
    if (_musicSource && _musicSource->IsPlaying()) FadeMusic(0, Bind(_musicSource, &AudioSource::Stop));
}

void SoundMaster::ForceStopMusic() {
    SimpleTween::Cancel(_musicVolumeTween, true);
    if (_musicSource) _musicSource->Stop();
    SetMusicLevel(0);
}

// Starts from the level as it stands and takes the same time whatever the distance: 0.4 to 0 lasts
// as long as 1 to 0.
void SoundMaster::FadeMusic(float level, Action completeCallBack) {
    _musicVolumeTween = SimpleTween::Value(Object(), _musicLevel, level, kMusicFadeSeconds)
                            .SetOnUpdate(Bind(this, &SoundMaster::SetMusicLevel))
                            .AddCompleteCallBack(std::move(completeCallBack))
                            .ID();
}

void SoundMaster::SetMusicLevel(float level) {
    _musicLevel = level;
    // For example, level 0.5, music volume 0.8 and multiplier 0.1 give 0.04.
    if (_musicSource) _musicSource->SetVolume(level * _volumeMusic * musicVolumeMult);
}

}  // namespace Solitaire::GameUtils
