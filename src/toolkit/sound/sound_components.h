#pragma once

#include "engine/component.h"
#include "engine/host/audio_device.h"

namespace Solitaire::GameUtils {

/// Makes the button on its object click. Like the components below, it is silent without a sound manager.
class ButtonClickSound : public Component {
public:
    void OnFirstFrame() override;
    void ClickSound();

    /// When empty, the sound manager's click plays.
    AudioClip clickSound;
};

/// Plays a clip on demand.
class PlaySound : public Component {
public:
    void PlayClip();

    AudioClip clip;
    float delay = 0;
};

/// Plays a clip when its object starts.
class StartSound : public Component {
public:
    void OnFirstFrame() override;

    AudioClip startClip;
    float delay = 0;
};

/// Changes the music when its object starts.
class StartMusic : public Component {
public:
    void OnFirstFrame() override;

    AudioClip startClip;
};

}  // namespace Solitaire::GameUtils
