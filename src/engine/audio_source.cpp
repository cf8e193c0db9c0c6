/*
 * Starts sounds on the host's audio device and keeps their voices, so that stopping, volume and
 * muting reach whatever still sounds. Play silences everything first, while PlayOneShot adds to
 * it.
 */
#include "engine/audio_source.h"

#include <algorithm>

namespace Solitaire {

void AudioSource::Play() {
    Stop();
    StartVoice(clip, loop);
}

void AudioSource::PlayOneShot(const AudioClip& effect) {
    StartVoice(effect, false);
}

void AudioSource::StartVoice(const AudioClip& sound, bool loops) {
    if (!sound) return;
    // Finished voices are dropped whenever a sound starts, so the list does not grow with each
    // effect ever played.
    std::erase_if(_voices, [](AudioDevice::Voice voice) { return !Host().audio.IsPlaying(voice); });
    _voices.push_back(Host().audio.Play(sound, HeardVolume(), loops));
}

void AudioSource::Stop() {
    for (const auto voice : std::exchange(_voices, {})) Host().audio.Stop(voice);
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_voices, [](AudioDevice::Voice voice) { return Host().audio.IsPlaying(voice); });
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyVolume();
}

void AudioSource::SetMuted(bool muted) {
    // _volume is left alone, so unmuting restores the last volume set, even one set while muted.
    _muted = muted;
    ApplyVolume();
}

void AudioSource::ApplyVolume() const {
    for (const auto voice : _voices) Host().audio.SetVolume(voice, HeardVolume());
}

}  // namespace Solitaire
