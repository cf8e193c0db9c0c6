#pragma once

#include "engine/scene_object.h"

/// Tweens for two common jobs. Cancelling the tweens of `g` without completion drops them.
namespace Solitaire::GameUtils::TweenExt {

/// Unlike `Component::Invoke`, the wait goes on while `g` is inactive.
void DelayAction(Ref<SceneObject> g, float delay, Action completeCallBack);

void TweenColor(Ref<SceneObject> g, Color start, Color end, float tweenTime, float delayTime, Callback<Color> onUpdate,
                Action completeCallBack = {});

}  // namespace Solitaire::GameUtils::TweenExt
