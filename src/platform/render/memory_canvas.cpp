/*
 * Reads colours back from the surface and saves it as a PNG.
 */
#include "platform/render/memory_canvas.h"

#include <SDL_image.h>

namespace Solitaire::Platform {

std::uint32_t MemoryCanvas::ColorAt(Pixels pixel) const {
    const auto* pixels = static_cast<const std::uint32_t*>(_surface->pixels);
    // The pixel must lie inside the surface; the mask drops the unused top byte.
    return pixels[pixel.y * _surface->w + pixel.x] & 0xFFFFFF;
}

std::optional<Failure> MemoryCanvas::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(_surface.get(), file.c_str()) != 0) return Failure{SDL_GetError()};
    return std::nullopt;
}

}  // namespace Solitaire::Platform
