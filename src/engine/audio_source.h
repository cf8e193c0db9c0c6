#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/host/audio_device.h"

namespace Solitaire {

/// Plays one clip, and any number of one-shot effects over it, at one volume. Disabling it silences them.
class AudioSource : public Component {
public:
    /// Plays `clip` from its start.
    void Play();
    void PlayOneShot(const AudioClip& effect);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

    void OnDisabled() override { Stop(); }

    AudioClip clip;
    bool loop = false;

private:
    void StartVoice(const AudioClip& sound, bool loops);
    void ApplyVolume() const;
    float HeardVolume() const { return _muted ? 0 : _volume; }

    std::vector<AudioDevice::Voice> _voices;
    float _volume = 1;
    bool _muted = false;
};

}  // namespace Solitaire
