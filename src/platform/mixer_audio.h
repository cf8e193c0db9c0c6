#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/host/audio_device.h"
#include "platform/file_assets.h"

namespace Solitaire::Platform {

/// Sound through SDL_mixer. The device, and the library with it, are not opened until something is to be heard, and
/// then in the background, so that no frame waits for them. Without either the game plays silently.
class MixerAudio final : public AudioDevice {
public:
    explicit MixerAudio(FileAssets assets);
    ~MixerAudio() override;

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override { return _voices.contains(voice); }

    /// For the host, after each frame.
    void Update();
    void SetPaused(bool paused);

private:
    class Mixer;

    struct Playing {
        AudioClip clip;
        float volume;
        bool loop;
        std::optional<int> channel;
    };

    void Open();
    /// Gives a voice a channel if it lacks one; false when it is over.
    bool KeepSounding(Playing& voice) const;

    FileAssets _assets;
    bool _opened = false;
    /// Whether SDL's audio is running; without a device it is stopped again, since it keeps a thread awake to look for
    /// one.
    bool _sdlAudio = false;
    std::future<std::unique_ptr<Mixer>> _opening;
    std::unique_ptr<Mixer> _mixer;
    std::map<Voice, Playing> _voices;
    Voice _lastVoice = 0;
};

}  // namespace Solitaire::Platform
