/*
 * Prepares pictures pixel by pixel in memory: it decodes files, draws round boxes, resizes, rounds
 * corners and adds a frame. Boxes and rounded corners share one measure of how much of a pixel
 * lies inside the shape, which gives both the same smooth edge. Resizing and framing return new
 * bitmaps, while rounding corners changes the bitmap in place. Colours are stored unmultiplied by
 * alpha, so resizing has to weight them itself and divide the weight out again.
 */
#include "platform/render/bitmap.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include "platform/render/sdl.h"

namespace Solitaire::Platform {
namespace {

// Caps only the top, since 256 would wrap to 0; callers must not pass negative values.
std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::min(value, 255.f)));
}

/// How much of a pixel lies inside a round box that has been shrunk by `inset` all round.
float Coverage(Pixels pixel, Pixels size, float radius, float inset = 0) {
    // Takes the distance from the pixel's centre to the outline, negative inside, and turns the
    // half pixel on either side of it into a ramp. In a 10 by 10 box of radius 4, pixel (0, 0) is
    // 0.95 outside and gets 0, pixel (1, 0) is 0.30 outside and gets 0.2, and pixel (1, 1) gets
    // 0.96.
    const Vec2 middle = Vec2(size) / 2.f;
    const Vec2 half = middle - inset;
    if (half.x <= 0 || half.y <= 0) return 0;
    const float corner = std::clamp(radius - inset, 0.f, std::min(half.x, half.y));
    const Vec2 beyond = glm::abs(Vec2(pixel) + 0.5f - middle) - (half - corner);
    const float distance = glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - corner;
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

/// One source pixel's share in one target pixel, along one axis.
struct Tap {
    int target, source;
    float weight;
};

/// A target pixel averages the stretch that it covers. Widening that to a whole source pixel makes it interpolate.
std::vector<Tap> Taps(int from, int to) {
    // From 4 pixels to 2, each target averages two sources at 0.5. From 2 to 4, target 1 covers
    // 0.25 to 1.25 and so takes 0.75 of source 0 and 0.25 of source 1. Dividing by the clipped
    // length keeps the weights' sum at 1 at the borders too.
    const double step = static_cast<double>(from) / to;
    const double reach = std::max(step, 1.0) / 2;
    std::vector<Tap> taps;
    for (int target = 0; target < to; ++target) {
        const double begin = std::max((target + 0.5) * step - reach, 0.0);
        const double end = std::min<double>((target + 0.5) * step + reach, from);
        for (int source = static_cast<int>(begin); source < end; ++source) {
            const double overlap = std::min(end, source + 1.0) - std::max<double>(begin, source);
            taps.push_back({target, source, static_cast<float>(overlap / (end - begin))});
        }
    }
    return taps;
}

}  // namespace

Bitmap::Pixel Bitmap::Pixel::From(Color color) {
    const auto channel = [](float value) { return Byte(std::max(value, 0.f) * 255); };
    return {channel(color.b), channel(color.g), channel(color.r), channel(color.a)};
}

Result<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    const Surface decoded(IMG_Load(file.c_str()));
    const Surface converted(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_BGRA32, 0) : nullptr);
    if (!converted) return Failure{SDL_GetError()};
    Bitmap bitmap({converted->w, converted->h});
    // Row by row, because a surface may pad its rows to a longer pitch.
    for (int y = 0; y < converted->h; ++y) std::copy_n(RowOf(*converted, y), converted->w, bitmap.Row(y));
    return bitmap;
}

Bitmap Bitmap::Box(Pixels size, float radius, float border, Color shade) {
    Bitmap box(size);
    for (int y = 0; y < size.y; ++y) {
        const Color color = ShadeAt(shade, y, size.y);
        for (int x = 0; x < size.x; ++x) {
            // A border is the box's coverage less that of the same box shrunk by the border's
            // width; without one nothing is taken away and the box is solid.
            const float hole = border > 0 ? Coverage({x, y}, size, radius, border) : 0;
            box.Row(y)[x] = Pixel::From(color.WithAlpha(color.a * (Coverage({x, y}, size, radius) - hole)));
        }
    }
    return box;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Bitmap Bitmap::Resampled(Pixels size) const {
    if (size == _size) return *this;
    Bitmap result(size);
    const std::vector<Tap> across = Taps(_size.x, size.x), down = Taps(_size.y, size.y);
    std::vector<glm::vec4> columns, sums;
    // `Taps` lists its entries by rising target, so one pass of this iterator serves all rows.
    auto row = down.begin();
    for (int y = 0; y < size.y; ++y) {
        columns.assign(_size.x, glm::vec4(0));
        for (; row != down.end() && row->target == y; ++row) {
            const Pixel* pixel = Row(row->source);
            for (glm::vec4& column : columns) {
                // The fourth lane gathers alpha alone. An opaque red pixel averaged with a
                // transparent black one thus stays pure red at alpha 128, instead of darkening.
                column += glm::vec4(pixel->b, pixel->g, pixel->r, 1) * (pixel->a * row->weight);
                ++pixel;
            }
        }
        sums.assign(size.x, glm::vec4(0));
        for (const Tap& tap : across) sums[tap.target] += columns[tap.source] * tap.weight;
        std::ranges::transform(sums, result.Row(y), [](const glm::vec4& sum) {
            // Where everything was transparent there is no weight to divide by, and the pixel
            // becomes all zero.
            const glm::vec4 color = sum * (sum.w > 0 ? 1 / sum.w : 0);
            return Pixel{Byte(color.x), Byte(color.y), Byte(color.z), Byte(sum.w)};
        });
    }
    return result;
}

void Bitmap::RoundCorners(float radius) {
    for (int y = 0; y < _size.y; ++y) {
        // Rows clear of the corners are fully covered and would not change.
        if (y >= radius && y + 1 <= _size.y - radius) continue;
        for (int x = 0; x < _size.x; ++x) Row(y)[x].a = Byte(Row(y)[x].a * Coverage({x, y}, _size, radius));
    }
}

Bitmap Bitmap::Framed() const {
    Bitmap framed(_size + 2);
    for (int y = 0; y < _size.y; ++y) std::copy_n(Row(y), _size.x, framed.Row(y + 1) + 1);
    for (int y = 0; y < _size.y; ++y) {
        for (int x = 0; x < _size.x; ++x) {
            const Pixel pixel = Row(y)[x];
            if (pixel.a == 0) continue;
            Pixel* const own = framed.Row(y + 1) + x + 1;
            for (Pixel* beside : {own - 1, own + 1, own - framed._size.x, own + framed._size.x}) {
                // The added margin makes all four neighbours exist. Alpha stays 0, so the picture
                // looks the same, and since colours are read from the unframed bitmap they spread
                // by one pixel only.
                if (beside->a == 0) *beside = {pixel.b, pixel.g, pixel.r, 0};
            }
        }
    }
    return framed;
}

Color ShadeAt(Color bottom, int row, int height) {
    // Measured at the row's middle: with a height of 2, a channel that ends at 0 gets 0.75 and
    // then 0.25.
    const float depth = (row + 0.5f) / height;
    const auto blend = [depth](float channel) { return std::lerp(1.f, channel, depth); };
    return {blend(bottom.r), blend(bottom.g), blend(bottom.b), blend(bottom.a)};
}

}  // namespace Solitaire::Platform
