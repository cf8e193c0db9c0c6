/*
 * Plays a state as a routine that advances once per frame. The state and its elapsed time are kept
 * in members, so after OnDisabled has stopped the routine, OnEnabled can start another that
 * carries on from there.
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/game_time.h"

namespace Solitaire {

void Animator::Play(const std::string& name, bool backwards) {
    const auto state = _states.find(name);
    if (state == _states.end()) return;
    Stop();
    _current = &state->second;
    _backwards = backwards;
    _elapsed = 0;
    _playing = true;
    Pose(0);
    if (IsActiveAndEnabled()) OnEnabled();
}

void Animator::Stop() {
    _playing = false;
    _run.Stop();
}

void Animator::OnEnabled() {
    if (_playing && !_run.IsRunning()) _run = StartRoutine(Run());
}

void Animator::OnDisabled() {
    _run.Stop();
}

void Animator::Pose(float moment) {
    if (_current->pose) _current->pose(Object(), _backwards ? 1 - moment : moment);
}

Routine Animator::Run() {
    const AnimationState& state = *_current;
    while (true) {
        co_await NextFrame();
        _elapsed += GameTime::Delta() * speed;
        // A loop of 2 seconds that reaches 2.1 goes on at 0.1. With a duration of 0 even a looping
        // state ends at its first frame.
        if (state.loops && state.duration > 0) _elapsed = std::fmod(_elapsed, state.duration);
        if (_elapsed >= state.duration) break;
        Pose(_elapsed / state.duration);
    }
    // Stopping first lets onExit start another state, which a later Stop would cut short.
    Stop();
    Pose(1);
    if (state.onExit) state.onExit(Object());
}

}  // namespace Solitaire
