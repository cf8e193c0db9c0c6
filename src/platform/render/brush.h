#pragma once

#include "platform/render/stamps.h"

namespace Solitaire::Platform {

/// Carries out draw commands within one rectangle of a target. Whatever is neither turned nor stretched is put on whole
/// pixels, at a size that does not depend on its place, so that it is sharp at rest and does not shimmer in motion.
/// Given the target's own pixels (`Canvas::Memory`), it blends small tinted stamps there itself, as SDL would.
class Brush {
public:
    Brush(SDL_Renderer* target, SDL_Surface* memory, const Viewport& viewport, Stamps& stamps, const PixelRect& area)
        : _target(target), _memory(memory), _viewport(viewport), _stamps(stamps), _area(area) {}

    /// The pixels that a command may touch.
    static PixelRect Reach(const DrawCommand& command, const Viewport& viewport);
    /// Whether a command stretches an upright texture.
    static bool Stretches(const DrawCommand& command);

    /// Whether a command hides everything beneath it in the whole rectangle.
    bool IsCoveredBy(const DrawCommand& command);
    void Fill(Color color);
    void Draw(const DrawCommand& command);

private:
    /// An upright box, in pixels.
    struct Box {
        PixelRect rect;
        int radius, border;
    };

    Box Place(const BoxShape& shape, const DrawCommand& command) const;
    PixelRect Place(const Stamp& stamp, const DrawCommand& command) const;

    void DrawBox(const BoxShape& shape, const DrawCommand& command, const PixelRect& clip);
    void DrawPlainBox(const Box& box, Bitmap::Pixel color, const PixelRect& clip);
    void DrawInMotion(const Stamp& stamp, const DrawCommand& command, const PixelRect& clip);
    void FillRect(const PixelRect& rect, Bitmap::Pixel color);
    /// Draws as much of a stamp, with its top left corner at `origin`, as lies in `clip`.
    void Copy(const Stamp& stamp, Pixels origin, Bitmap::Pixel color, const PixelRect& clip);

    SDL_Renderer* _target;
    SDL_Surface* _memory;
    const Viewport& _viewport;
    Stamps& _stamps;
    PixelRect _area;
};

}  // namespace Solitaire::Platform
