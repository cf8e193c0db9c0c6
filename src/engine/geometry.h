#pragma once

#include <cstdint>

#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>

namespace Solitaire {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The screen in scene units. The origin is its centre and y points up, whatever the window's size.
inline constexpr Vec2 kScreenSize{2160, 3840};

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
};

/// An upright rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.f; }
    Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const;
    Rect Intersection(const Rect& other) const;
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Inset(Insets insets) const;

    bool operator==(const Rect&) const = default;
};

/// Scales, then turns anticlockwise, then moves.
struct Transform {
    Vec2 origin{0};
    Vec2 scale{1};
    float degrees = 0;

    Vec2 Apply(Vec2 point) const;
    /// The point that `Apply` takes to `point`; 0 on an axis that is scaled to nothing.
    Vec2 Invert(Vec2 point) const;
    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;
    /// `inner` followed by this one.
    Transform operator*(const Transform& inner) const;

    bool operator==(const Transform&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace Solitaire
