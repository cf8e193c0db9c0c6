#pragma once

#include <vector>

#include "engine/routine.h"

namespace Solitaire {

class Component;
class SceneObject;

/// Takes components through their steps, from `OnCreate` to `OnDestroyed`. Internal to the engine.
class Lifecycle {
public:
    /// Starts or stops whatever in the subtree has become active or inactive.
    void Refresh(SceneObject& root);
    void Refresh(Component& component);
    static void StartAsRoot(SceneObject& stage);

    void RunFirstFrames();
    void Tick(void (Component::*step)());

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DestroyDoomed();

    RoutineScheduler routines;

private:
    using Components = std::vector<Ref<Component>>;

    static void Propagate(SceneObject& object, bool parentActive, Components& changed);
    static void SortByStartOrder(Components& components);
    void Settle(Components components);
    void UpdateLive(Component& component);
    static void Retire(Component& component);
    static void Retire(SceneObject& object);

    Components _awaitingFirstFrame;
    Components _ticking;
    Components _doomedComponents;
    std::vector<Ref<SceneObject>> _doomedObjects;
};

}  // namespace Solitaire
