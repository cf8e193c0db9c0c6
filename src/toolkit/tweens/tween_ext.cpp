/*
 * Builds both helpers on a `SimpleTween` from 0 to 1: one uses only its completion, as a timer,
 * and the other turns the fraction into a colour.
 */
#include "toolkit/tweens/tween_ext.h"

#include <algorithm>
#include <cmath>

#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils::TweenExt {

void DelayAction(Ref<SceneObject> g, float delay, Action completeCallBack) {
    SimpleTween::Value(std::move(g), 0.f, 1.f, delay).AddCompleteCallBack(std::move(completeCallBack));
}

void TweenColor(Ref<SceneObject> g, Color start, Color end, float tweenTime, float delayTime, Callback<Color> onUpdate,
                Action completeCallBack) {
    const auto blend = [start, end, onUpdate = std::move(onUpdate)](float fraction) {
        const float t = std::clamp(fraction, 0.f, 1.f);
        onUpdate({std::lerp(start.r, end.r, t), std::lerp(start.g, end.g, t), std::lerp(start.b, end.b, t),
                  std::lerp(start.a, end.a, t)});
    };
    // Nothing is reported during the delay, so `start` is not shown until it is over. Red from 0.2
    // to 0.6 is 0.4 halfway.
    SimpleTween::Value(std::move(g), 0.f, 1.f, tweenTime)
        .SetOnUpdate(Unowned(blend))
        .AddCompleteCallBack(std::move(completeCallBack))
        .SetDelay(delayTime);
}

}  // namespace Solitaire::GameUtils::TweenExt
