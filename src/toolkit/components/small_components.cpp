/*
 * Small behaviours that each pass their work on: a slide to the world origin, a delayed event, a
 * text setter and a position reset.
 */
#include "toolkit/components/small_components.h"

#include <algorithm>

#include "toolkit/extensions/ui_extensions.h"
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {

void WindowSlideIn::OnEnabled() {
    SimpleTween::Move(Object(), Object().WorldPosition(), Vec2(0), 1).SetEase(EaseAnim::EaseOutQuad);
}

void DelayActionComponent::OnFirstFrame() {
    // A negative delay counts as zero.
    delayTime = std::max(delayTime, 0.f);
    Invoke(delayTime, Bind(this, [this] { DelayEvent(); }));
}

void OutText::SetText(std::string newText) {
    TextExtension::SetText(Object().Get<Text>(), std::move(newText));
}

void ScrollRectReset::OnEnabled() {
    Object().SetAnchoredPosition({0, 0});
}

}  // namespace Solitaire::GameUtils
