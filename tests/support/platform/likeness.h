#pragma once

#include "platform/render/bitmap.h"

namespace Solitaire::Testing {

/// Where a small picture is most like a stretch of a larger one, by alpha, and how much the alphas differ there, as a
/// share of the small one's ink.
struct Likeness {
    Platform::Pixels place{0};
    float miss = 1e9f;
};

/// Tries every place where `piece` lies within `image`, with its top from `highest` down to `lowest`.
Likeness BestPlace(const Platform::Bitmap& image, const Platform::Bitmap& piece, int highest, int lowest);

/// An area of a screen as the ink of light text on a clear ground: each pixel's alpha grows with how much lighter it
/// is than the area's commonest lightness, opaque at the lightest.
Platform::Bitmap InkOf(const Platform::Bitmap& screen, const Platform::PixelRect& area);

}  // namespace Solitaire::Testing
