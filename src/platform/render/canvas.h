#pragma once

#include <span>

#include "platform/render/pixels.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace Solitaire::Platform {

/// What frames are drawn on: the window, or a picture in memory.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual SDL_Renderer* Target() const = 0;
    virtual Pixels Size() const = 0;
    /// Whether a frame's pixels are still there when the next begins, so that only the difference need be drawn.
    virtual bool KeepsPixels() const = 0;
    /// The canvas's own pixels, in SDL_PIXELFORMAT_XRGB8888, where they may be written directly once the target's
    /// commands so far are flushed; null where only the target reaches them.
    virtual SDL_Surface* Memory() const = 0;
    virtual void Show(std::span<const PixelRect> changed) = 0;
};

}  // namespace Solitaire::Platform
