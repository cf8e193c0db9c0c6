/*
 * Gives SDL's surfaces, textures and renderers owners that free them, and turns pixel rectangles
 * and surface rows into the types that each side uses.
 */
#pragma once

#include <SDL.h>

#include "platform/owned.h"
#include "platform/render/bitmap.h"

namespace Solitaire::Platform {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;
using RenderTarget = Owned<SDL_Renderer, SDL_DestroyRenderer>;

inline SDL_Rect ToSdl(const PixelRect& rect) {
    return {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y};
}

/// Of a surface whose format is that of a `Bitmap`.
inline const Bitmap::Pixel* RowOf(const SDL_Surface& surface, int y) {
    // Steps in bytes, since the pitch may exceed the width times the pixel's size.
    const char* row = static_cast<const char*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
    return reinterpret_cast<const Bitmap::Pixel*>(row);
}

}  // namespace Solitaire::Platform
