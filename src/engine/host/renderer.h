#pragma once

#include <string_view>

#include "engine/draw_list.h"
#include "engine/host/host.h"

namespace Solitaire {

/// Turns draw lists into pixels, scaled to fit the window.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// The width in units of one line of valid UTF-8, the same at every window size.
    virtual float MeasureText(std::string_view line, const Font& font) = 0;
    /// The window's size in pixels.
    virtual Vec2 PixelSize() const = 0;

    /// Announces a picture that the scene may come to show at `size` units, so that it can be made ready beforehand.
    virtual void Prepare(const PictureShape& picture, Vec2 size) = 0;
    /// Announces a new scene; what was prepared for the last one may be let go.
    virtual void BeginScene() = 0;
    /// Whether announced pictures are still being made ready between frames, so that a frame showing them now would
    /// wait for them.
    virtual bool IsPreparing() const { return false; }

    virtual void Present(const DrawList& frame) = 0;
};

}  // namespace Solitaire
