/*
 * A routine begun on the first frame pauses the animator, waits, and then alternates playing and
 * pausing until the animator is gone.
 */
#include "toolkit/components/play_animation_random_time.h"

#include <algorithm>

#include "engine/host/random.h"
#include "engine/scene_object.h"

namespace Solitaire::GameUtils {
namespace {

Wait SecondsBetween(float min, float max) {
    // A maximum below the minimum is raised to it, so 3 and 1 become the range 3 to 3.
    return Seconds(Host().random.Range(min, std::max(min, max)));
}

}  // namespace

void PlayAnimationRandomTime::OnFirstFrame() {
    _animator = Object().Get<Animator>();
    StartRoutine(Replay());
}

void PlayAnimationRandomTime::Play() {
    if (!_animator) return;
    _animator->SetEnabled(true);
    _animator->SetTrigger(stateName);
}

void PlayAnimationRandomTime::Pause() {
    // OnDestroyed also ends up here, possibly without an animator ever having been found.
    if (!_animator) return;
    _animator->Stop();
    _animator->SetEnabled(false);
}

Routine PlayAnimationRandomTime::Replay() {
    Pause();
    co_await SecondsBetween(firstPlayMinTime, firstPlayMaxTime);
    while (_animator) {
        Play();
        co_await Seconds(_animator->CurrentStateLength());
        Pause();
        co_await SecondsBetween(minTimeSpan, maxTimeSpan);
    }
}

}  // namespace Solitaire::GameUtils
