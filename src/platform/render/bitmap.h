#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/result.h"
#include "platform/render/pixels.h"

namespace Solitaire::Platform {

/// A picture in memory, on its way to becoming a texture.
class Bitmap {
public:
    /// In the order of SDL_PIXELFORMAT_BGRA32. The colour is not multiplied by the alpha.
    struct Pixel {
        std::uint8_t b = 0, g = 0, r = 0, a = 0;

        static Pixel From(Color color);
        bool operator==(const Pixel&) const = default;
    };

    /// Transparent.
    explicit Bitmap(Pixels size) : _size(size), _pixels(static_cast<std::size_t>(size.x) * size.y) {}

    static Result<Bitmap> Load(const std::filesystem::path& file);
    /// As `BoxShape` describes it, in pixels.
    static Bitmap Box(Pixels size, float radius, float border, Color shade = {});

    Pixels Size() const { return _size; }
    Pixel* Row(int y) { return &_pixels[static_cast<std::size_t>(y) * _size.x]; }
    const Pixel* Row(int y) const { return &_pixels[static_cast<std::size_t>(y) * _size.x]; }
    bool IsOpaque() const;

    /// Averages over areas when shrinking and interpolates when growing, weighting colours by their alpha.
    Bitmap Resampled(Pixels size) const;
    void RoundCorners(float radius);
    /// Adds a transparent pixel all round, and gives transparent pixels their neighbours' colour, so that edges stay
    /// smooth and free of dark fringes when the texture is turned or stretched.
    Bitmap Framed() const;

private:
    Pixels _size;
    std::vector<Pixel> _pixels;
};

/// The colour of a shaded box in one of its rows.
Color ShadeAt(Color bottom, int row, int height);

}  // namespace Solitaire::Platform
