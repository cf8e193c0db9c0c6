#include "toolkit/tweens/math_zr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Solitaire::GameUtils::MathZr {

int Lerp(int a, int b, float t) {
    return static_cast<int>(Lerp(std::int64_t{a}, std::int64_t{b}, t));
}

std::int64_t Lerp(std::int64_t a, std::int64_t b, float t) {
    // Single precision would miss the end of a long way, and a counter of money must end on the cent.
    if (t >= 1) return b;
    const auto from = static_cast<long double>(a), to = static_cast<long double>(b);
    const float offset = std::nearbyint(std::max(t, 0.f) * static_cast<float>(to - from));
    return static_cast<std::int64_t>(std::clamp(from + offset, std::min(from, to), std::max(from, to)));
}

double Lerp(double a, double b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

long double Lerp(long double a, long double b, float t) {
    return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

float GetFullAngleOX(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    if (length < 1e-15f) return 0;
    const float angle = std::acos(std::clamp(v.x / length, -1.f, 1.f)) * 180 / std::numbers::pi_v<float>;
    return v.y < 0 && angle > 0 ? 360 - angle : angle;
}

}  // namespace Solitaire::GameUtils::MathZr
