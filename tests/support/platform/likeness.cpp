/*
 * Finds a small picture inside a larger one by trying place after place and adding up the
 * differences in alpha. InkOf turns the lightness of a screen area into alpha, so that its result
 * can be compared by BestPlace. Colour plays no part in the comparison.
 */
#include "support/platform/likeness.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace Solitaire::Testing {

using Platform::Bitmap;
using Platform::PixelRect;
using Platform::Pixels;

Likeness BestPlace(const Bitmap& image, const Bitmap& piece, int highest, int lowest) {
    const Pixels size = piece.Size(), room = image.Size();
    const auto alpha = [](const Bitmap& bitmap, int x, int y) {
        // Outside a bitmap alpha counts as 0, so the piece may stick out of the image: its ink
        // there is simply missed.
        const bool inside = x >= 0 && y >= 0 && x < bitmap.Size().x && y < bitmap.Size().y;
        return inside ? static_cast<float>(bitmap.Row(y)[x].a) : 0.f;
    };
    float ink = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) ink += alpha(piece, x, y);
    }
    Likeness best;
    for (int top = highest; top <= lowest; ++top) {
        for (int left = 0; left + size.x <= room.x + 1; ++left) {
            float miss = 0;
            for (int y = 0; y < size.y; ++y) {
                for (int x = 0; x < size.x; ++x) miss += std::abs(alpha(image, left + x, top + y) - alpha(piece, x, y));
            }
            // Only a smaller miss replaces the best, so among equals the topmost, then leftmost,
            // place wins. A piece without ink divides by zero, which never compares as less, and
            // the miss stays at 1e9.
            if (miss / ink < best.miss) best = {{left, top}, miss / ink};
        }
    }
    return best;
}

Bitmap InkOf(const Bitmap& screen, const PixelRect& area) {
    const PixelRect inside = area.Intersection({{0, 0}, screen.Size()});
    const auto lightness = [&](int x, int y) {
        const Bitmap::Pixel pixel = screen.Row(inside.min.y + y)[inside.min.x + x];
        return (299 * pixel.r + 587 * pixel.g + 114 * pixel.b) / 1000;
    };
    std::map<int, int> counts;
    int lightest = 0;
    for (int y = 0; y < inside.Size().y; ++y) {
        for (int x = 0; x < inside.Size().x; ++x) {
            ++counts[lightness(x, y)];
            lightest = std::max(lightest, lightness(x, y));
        }
    }
    const int ground = std::ranges::max_element(counts, {}, &std::pair<const int, int>::second)->first;
    Bitmap ink(inside.Size());
    for (int y = 0; y < inside.Size().y; ++y) {
        for (int x = 0; x < inside.Size().x; ++x) {
            // With ground 40 and lightest 240, a pixel of 140 gets 255 * 100 / 200 = 127. Darker
            // pixels than the ground get 0, and an area of one lightness divides by 1.
            const int alpha = 255 * std::max(0, lightness(x, y) - ground) / std::max(1, lightest - ground);
            ink.Row(y)[x] = {255, 255, 255, static_cast<std::uint8_t>(alpha)};
        }
    }
    return ink;
}

}  // namespace Solitaire::Testing
