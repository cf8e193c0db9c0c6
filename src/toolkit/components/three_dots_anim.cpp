/*
 * Each round Animate starts a delayed lift for every dot present, and the end of a lift calls
 * LoopIt, which lowers that dot by the same height.
 */
#include "toolkit/components/three_dots_anim.h"

#include <algorithm>

#include "engine/log.h"
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {
namespace {

SimpleTween::SimpleTweenObject& Lift(SceneObject& dot, float height, float time) {
    // The height is read now, not after the delay, so a dot must be at rest when a round begins.
    const float y = dot.WorldPosition().y;
    return SimpleTween::Value(dot, y, y + height, time).SetOnUpdate(Bind(dot, [&dot](float value) {
        dot.SetWorldPosition({dot.WorldPosition().x, value});
    }));
}

}  // namespace

void ThreeDotsAnim::OnFirstFrame() {
    // Three dots with a `bounceTime` of 250 need at least 750 here, which keeps rounds from
    // overlapping.
    repeatTime = std::max(repeatTime, bounceTime * static_cast<float>(dots.size()));
    InvokeRepeating(0, repeatTime, Bind(this, &ThreeDotsAnim::Animate));
}

void ThreeDotsAnim::Animate() {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        if (!dots[i]) continue;
        Lift(*dots[i], bounceHeight, bounceTime / 2)
            .SetEase(EaseAnim::EaseOutQuad)
            .SetDelay(bounceTime * static_cast<float>(i) / 2)
            .AddCompleteCallBack(Bind(this, &ThreeDotsAnim::LoopIt, i));
    }
}

void ThreeDotsAnim::LoopIt(std::size_t dotIndex) {
    Log::Info("Looping");
    // The list may have changed while the dot was rising.
    if (dotIndex >= dots.size() || !dots[dotIndex]) return;
    Lift(*dots[dotIndex], -bounceHeight, bounceTime / 2).SetEase(EaseAnim::EaseInQuad);
}

}  // namespace Solitaire::GameUtils
