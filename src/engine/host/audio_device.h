#pragma once

#include <string>

#include "engine/host/host.h"

namespace Solitaire {

/// Names a sound among the assets, such as "Sounds/click"; empty for none.
struct AudioClip {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

/// The mixer beneath the `AudioSource` components. Volumes run from 0 to 1.
class AudioDevice {
public:
    /// One playing of a clip. Numbers are never reused, and those of ended voices are harmless.
    using Voice = long;

    virtual ~AudioDevice() = default;

    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace Solitaire
