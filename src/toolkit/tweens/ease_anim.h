#pragma once

namespace Solitaire::GameUtils {

// clang-format off
enum class EaseAnim {
    EaseLinear,
    EaseInSine,    EaseOutSine,    EaseInOutSine,
    EaseInQuad,    EaseOutQuad,    EaseInOutQuad,
    EaseInCubic,   EaseOutCubic,   EaseInOutCubic,
    EaseInQuart,   EaseOutQuart,   EaseInOutQuart,
    EaseInQuint,   EaseOutQuint,   EaseInOutQuint,
    EaseInExpo,    EaseOutExpo,    EaseInOutExpo,
    EaseInCirc,    EaseOutCirc,    EaseInOutCirc,
    EaseInBack,    EaseOutBack,    EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBounce,  EaseOutBounce,  EaseInOutBounce,
};
// clang-format on

/// The share of the way covered at `moment`, which runs from 0 to 1. An unknown curve is linear.
float Ease(EaseAnim curve, float moment);

}  // namespace Solitaire::GameUtils
