#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/component.h"

namespace Solitaire {

struct AnimationState {
    float duration = 0;
    /// Poses the object for a moment from 0 to 1.
    std::function<void(SceneObject&, float)> pose;
    /// Runs when the state has played to its end, but not when another one cut it short.
    std::function<void(SceneObject&)> onExit;
    bool loops = false;
};

/// Plays one named state at a time on its object. It costs nothing while none is playing.
class Animator : public Component {
public:
    void AddState(std::string name, AnimationState state) { _states[std::move(name)] = std::move(state); }

    /// Plays the state of that name from its start, posing the object at once; an unknown name does nothing. While the
    /// animator is disabled or its object inactive, the state waits at that pose.
    void SetTrigger(const std::string& name) { Play(name, false); }
    /// Plays the state of that name forwards for true and backwards for false.
    void SetBool(const std::string& name, bool value) { Play(name, !value); }
    void Stop();

    bool IsPlaying() const { return _playing; }
    /// Playing a state that comes to an end, as a window coming in or going out: what it poses is on the move.
    bool IsMoving() const { return _playing && !_current->loops; }
    float CurrentStateLength() const { return _current ? _current->duration : 0; }

    void OnEnabled() override;
    void OnDisabled() override;

    float speed = 1;

private:
    void Play(const std::string& name, bool backwards);
    void Pose(float moment);
    Routine Run();

    std::map<std::string, AnimationState> _states;
    const AnimationState* _current = nullptr;
    float _elapsed = 0;
    bool _backwards = false;
    bool _playing = false;
    RoutineHandle _run;
};

}  // namespace Solitaire
