#pragma once

#include <glm/common.hpp>
#include <glm/ext/vector_int2.hpp>

#include "engine/geometry.h"

namespace Solitaire::Platform {

/// A place or a size in whole pixels; y points down.
using Pixels = glm::ivec2;

/// The nearest pixel boundary. Layouts often land exactly between two, where rounding errors must not decide.
inline Pixels Snap(Vec2 point) {
    constexpr float kFarOut = 1e7f;
    return glm::floor(glm::clamp(point, -kFarOut, kFarOut) + 0.51f);
}

/// The pixels from `min` up to, but without, `max`.
struct PixelRect {
    Pixels min{0}, max{0};

    Pixels Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    PixelRect Intersection(const PixelRect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    PixelRect Union(const PixelRect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const PixelRect& other) const { return !Intersection(other).IsEmpty(); }
    bool Contains(const PixelRect& other) const { return Union(other) == *this; }

    bool operator==(const PixelRect&) const = default;
};

/// Where the game's screen lies in a window: as large as fits, in the middle.
class Viewport {
public:
    explicit Viewport(Pixels window = {1, 1})
        : _window(window), _scale(glm::min(window.x / kScreenSize.x, window.y / kScreenSize.y)) {
        const Pixels size = ToSize(kScreenSize);
        _area = {(window - size) / 2, (window - size) / 2 + size};
    }

    Pixels WindowSize() const { return _window; }
    const PixelRect& Area() const { return _area; }
    /// Pixels to a unit.
    float Scale() const { return _scale; }

    Vec2 ToPixels(Vec2 world) const { return Middle() + world * Vec2(_scale, -_scale); }
    Vec2 ToWorld(Vec2 pixel) const { return (pixel - Middle()) / Vec2(_scale, -_scale); }
    PixelRect ToPixels(const Rect& world) const {
        return {Snap(ToPixels(world.PointAt(Anchor::TopLeft))), Snap(ToPixels(world.PointAt(Anchor::BottomRight)))};
    }
    /// Never less than a pixel, so that no hairline vanishes.
    Pixels ToSize(Vec2 units) const { return glm::max(Snap(units * _scale), 1); }

private:
    Vec2 Middle() const { return Vec2(_area.min + _area.max) / 2.f; }

    Pixels _window;
    float _scale;
    PixelRect _area;
};

}  // namespace Solitaire::Platform
