#pragma once

#include <string>

#include "engine/animator.h"

namespace Solitaire::GameUtils {

/// Replays a state of its object's animator at random intervals.
class PlayAnimationRandomTime : public Component {
public:
    void OnFirstFrame() override;
    void OnDestroyed() override { Pause(); }
    void Play();
    void Pause();

    /// Seconds before the first play, and between two plays.
    float firstPlayMinTime = 0, firstPlayMaxTime = 0;
    float minTimeSpan = 0, maxTimeSpan = 0;
    std::string stateName;

private:
    Routine Replay();

    Ref<Animator> _animator;
};

}  // namespace Solitaire::GameUtils
