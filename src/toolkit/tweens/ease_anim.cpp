/*
 * Turns a moment from 0 to 1 into an eased amount, by way of a table of curve functions indexed by
 * `EaseAnim`. Most curves are written once as an ease-in, and `Mirrored` and `InOut` build the
 * others from them.
 */
#include "toolkit/tweens/ease_anim.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Solitaire::GameUtils {
namespace {

using Curve = float (*)(float);

float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

template <int Degree>
float Power(float t) {
    return std::pow(t, static_cast<float>(Degree));
}

float Expo(float t) {
    // The formula gives 2^-10, about 0.001, at 0, so the exact start is handled apart.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

float Circ(float t) {
    // Needs t within -1 to 1, or the root is taken of a negative number. 0.6 gives 0.2.
    return 1 - std::sqrt(1 - t * t);
}

float Overshoot(float t, float amount) {
    // Below zero until t reaches amount / (amount + 1), which is about 0.63 for 1.70158.
    return t * t * ((amount + 1) * t - amount);
}

float Back(float t) {
    return Overshoot(t, 1.70158f);
}

/// Each half of an in-and-out curve is half as high, so it has to swing further.
float FarBack(float t) {
    return Overshoot(t, 2.5949095f);
}

float Elastic(float t) {
    // The formula divides by t; 0 is the value it approaches there.
    return t == 0 ? 0 : (0.04f - 0.04f / t) * std::sin(25 * t) + 1;
}

float OutElastic(float t) {
    const float u = t - 1;
    return u == 0 ? 1 : 0.04f * t / u * std::sin(25 * u);
}

float InOutElastic(float t) {
    const float u = t - 0.5f;
    // Both halves approach 0.5 here, where they would divide by zero.
    if (u == 0) return 0.5f;
    return u < 0 ? (0.02f + 0.01f / u) * std::sin(50 * u) : (0.02f - 0.01f / u) * std::sin(50 * u) + 1;
}

float OutBounce(float t) {
    // Each arc is a parabola with its vertex at `top` / 2.75. The second one dips to 0.75 at 1.5 /
    // 2.75 and is back at 1 at 2 / 2.75, where the third takes over.
    const auto arc = [t](float top, float height) { return 7.5625f * Power<2>(t - top / 2.75f) + height; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// Turns a curve that eases in into one that eases out, and the other way round.
template <Curve In>
float Mirrored(float t) {
    return 1 - In(1 - t);
}

template <Curve In>
float InOut(float t) {
    // With `Power<2>`, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

// In the order of `EaseAnim`.
// clang-format off
constexpr std::array<Curve, 31> kCurves{
    Power<1>,
    Sine,                Mirrored<Sine>,     InOut<Sine>,
    Power<2>,            Mirrored<Power<2>>, InOut<Power<2>>,
    Power<3>,            Mirrored<Power<3>>, InOut<Power<3>>,
    Power<4>,            Mirrored<Power<4>>, InOut<Power<4>>,
    Power<5>,            Mirrored<Power<5>>, InOut<Power<5>>,
    Expo,                Mirrored<Expo>,     InOut<Expo>,
    Circ,                Mirrored<Circ>,     InOut<Circ>,
    Back,                Mirrored<Back>,     InOut<FarBack>,
    Elastic,             OutElastic,         InOutElastic,
    Mirrored<OutBounce>, OutBounce,          InOut<Mirrored<OutBounce>>,
};
// clang-format on

}  // namespace

float Ease(EaseAnim curve, float moment) {
    const auto index = static_cast<std::size_t>(curve);
    // A value outside the table falls back to linear, including a negative one, which the cast
    // makes huge. `moment` itself is not clamped.
    return index < kCurves.size() ? kCurves[index](moment) : moment;
}

}  // namespace Solitaire::GameUtils
