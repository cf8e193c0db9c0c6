/*
 * Pairs a 32-bit surface with a software renderer that draws into it, so that frames can be made
 * and read back without a window. Show flushes the queued commands, and only then are the
 * surface's pixels up to date.
 */
#pragma once

#include <filesystem>

#include "platform/render/canvas.h"
#include "platform/render/sdl.h"

namespace Solitaire::Platform {

/// A canvas that needs no display.
class MemoryCanvas final : public Canvas {
public:
    explicit MemoryCanvas(Pixels size)
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_XRGB8888)),
          _target(SDL_CreateSoftwareRenderer(_surface.get())) {}

    SDL_Renderer* Target() const override { return _target.get(); }
    Pixels Size() const override { return {_surface->w, _surface->h}; }
    bool KeepsPixels() const override { return true; }
    SDL_Surface* Memory() const override { return _surface.get(); }
    void Show(std::span<const PixelRect> /*changed*/) override { SDL_RenderFlush(_target.get()); }

    /// As 0xRRGGBB.
    std::uint32_t ColorAt(Pixels pixel) const;
    /// Returns what went wrong, if anything.
    std::optional<Failure> SavePng(const std::filesystem::path& file) const;

private:
    // Declared before the renderer that draws into it, so that it is made first and destroyed
    // last.
    Surface _surface;
    RenderTarget _target;
};

}  // namespace Solitaire::Platform
