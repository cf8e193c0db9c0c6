/*
 * Axis-aligned rectangles and the transforms that place them. Apply scales, turns and moves a
 * point, and Invert undoes this in reverse order; Bounds and the product of two transforms both
 * build on Apply. Angles are in degrees, anticlockwise.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Solitaire {
namespace {

Vec2 Rotated(Vec2 point, float degrees) {
    // An unturned point comes back exactly, with no rounding from sine and cosine.
    if (degrees == 0) return point;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

}  // namespace

bool Rect::Contains(Vec2 point) const {
    // The right and top edges are outside, so rectangles that share an edge never both contain a
    // point.
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

Rect Rect::Intersection(const Rect& other) const {
    // Rectangles that lie apart give min above max, which IsEmpty reports: 0 to 10 with 20 to 30
    // gives 20 to 10.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Inset(Insets insets) const {
    return {min + Vec2(insets.left, insets.bottom), max - Vec2(insets.right, insets.top)};
}

Vec2 Transform::Apply(Vec2 point) const {
    return origin + Rotated(point * scale, degrees);
}

Vec2 Transform::Invert(Vec2 point) const {
    const Vec2 scaled = Rotated(point - origin, -degrees);
    return {scale.x == 0 ? 0 : scaled.x / scale.x, scale.y == 0 ? 0 : scaled.y / scale.y};
}

Rect Transform::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size() * scale;
    const Vec2 across = Rotated({size.x, 0}, degrees);
    const Vec2 up = Rotated({0, size.y}, degrees);
    // Absolute values keep the size positive under any turn or negative scale: 100 by 50 turned 90
    // degrees gives 50 by 100.
    return Rect::Around(Apply(rect.Center()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Transform Transform::operator*(const Transform& inner) const {
    return {Apply(inner.origin), scale * inner.scale, degrees + inner.degrees};
}

}  // namespace Solitaire
