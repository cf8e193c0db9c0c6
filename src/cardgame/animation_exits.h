#pragma once

#include "engine/scene_object.h"

/// For an animation state's `onExit`: parks the object out of sight, below the screen.
struct OnDisappearAnimationFinished {
    void operator()(Solitaire::SceneObject& object) const { object.SetWorldPosition({0, -4500}); }
};

/// For an animation state's `onExit`: deactivates the object.
struct OnHeartBreakAnimationFinished {
    void operator()(Solitaire::SceneObject& object) const { object.SetActive(false); }
};
