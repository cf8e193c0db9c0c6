/*
 * Tweens from the object's present world position to the world origin, slowing towards the end.
 */
#include "toolkit/components/window_slide_in.h"

#include "engine/scene_object.h"
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {

void WindowSlideIn::OnEnabled() {
    SimpleTween::Move(Object(), Object().WorldPosition(), Vec2(0), 1).SetEase(EaseAnim::EaseOutQuad);
}

}  // namespace Solitaire::GameUtils
