/*
 * Paints draw commands into one area of an SDL render target. A command is first cut down to the
 * pixels it can reach; then upright boxes are put together from filled rectangles and corner
 * stamps, and everything else is drawn from a stamp out of the shared store. A stamp at rest is
 * copied pixel for pixel, and one that is scaled, mirrored or turned goes through SDL's stretching
 * or a stamp turned beforehand. When the canvas is plain memory, tinted copies bypass SDL and are
 * blended here, so SDL's queued work must be flushed first.
 */
#include "platform/render/brush.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Solitaire::Platform {
namespace {

using Pixel = Bitmap::Pixel;

/// Up to this many pixels, a box is a line, whose even thickness matters more than meeting its neighbours.
constexpr int kLineThickness = 4;

bool IsUpright(const DrawCommand& command) {
    // The remainder lies between -180 and 180, so 359.995 degrees counts as upright just as 0
    // does.
    return std::abs(std::remainder(command.degrees, 360.f)) < 0.01f;
}

bool IsAtRest(const DrawCommand& command) {
    // A mirrored command has a scale of -1 and is therefore not at rest.
    return IsUpright(command) && std::abs(command.scale.x - 1) < 1e-4f && std::abs(command.scale.y - 1) < 1e-4f;
}

/// Two pixels, a channel in each lane, wide enough for the products of two channels.
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

/// x / 255, rounded down, for any product of two channels.
Lanes DivideBy255(Lanes x) {
    // Exact without a division: 254 gives 255 >> 8 = 0, 255 gives 256 >> 8 = 1, and the largest
    // product, 65025, gives 65280 >> 8 = 255, still within 16 bits.
    return (x + 1 + (x >> 8)) >> 8;
}

/// Blends the pixels of a stamp, from `from` on, into the rectangle `to` of a surface in SDL_PIXELFORMAT_XRGB8888,
/// tinted by a colour other than opaque white, by the very sums that SDL's software renderer does there (each
/// channel tinted, then multiplied by the alpha, each step rounded down), in under half its time.
void BlendTinted(const Bitmap& stamp, Pixels from, SDL_Surface& canvas, const PixelRect& to, Pixel tint) {
    // On a little-endian machine XRGB8888 lies in memory as blue, green, red and an unused byte,
    // which is the order of `Pixel`, so the lanes of stamp, tint and canvas match.
    const Lanes by{tint.b, tint.g, tint.r, 0, tint.b, tint.g, tint.r, 0};
    const int width = to.Size().x;
    for (int y = 0; y < to.Size().y; ++y) {
        const Pixel* source = stamp.Row(from.y + y) + from.x;
        auto* target = reinterpret_cast<std::uint32_t*>(static_cast<char*>(canvas.pixels) +
                                                        static_cast<std::ptrdiff_t>(to.min.y + y) * canvas.pitch) +
                       to.min.x;
        for (int x = 0; x < width; x += 2) {
            // An odd last pixel is blended alone.
            const int pair = std::min(2, width - x);
            // Zeroed, because a lone last pixel fills only half of each vector.
            Bytes above{}, under{};
            std::memcpy(&above, source + x, pair * sizeof(Pixel));
            std::memcpy(&under, target + x, pair * sizeof(Pixel));
            const Lanes color = __builtin_convertvector(above, Lanes);
            const Lanes own{color[3], color[3], color[3], color[3], color[7], color[7], color[7], color[7]};
            const Lanes alpha = DivideBy255(own * tint.a);
            // Colour 200 tinted by 128 gives 100; at alpha 128 that adds 50, and 40 underneath
            // adds 19, making 69. The two parts cannot exceed alpha and 255 - alpha, so their sum
            // fits a byte again.
            const Lanes mixed = DivideBy255(DivideBy255(color * by) * alpha) +
                                DivideBy255((255 - alpha) * __builtin_convertvector(under, Lanes));
            // The unused byte of each pixel stays 0, as SDL leaves it.
            const Bytes blended = __builtin_convertvector(mixed, Bytes) & Bytes{255, 255, 255, 0, 255, 255, 255, 0};
            std::memcpy(target + x, &blended, pair * sizeof(Pixel));
        }
    }
}

void Tint(const Stamp& stamp, Pixel color) {
    SDL_Texture* texture = stamp.texture.get();
    // These settings stay with the texture, which other commands may share, so they are set anew
    // before each drawing.
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, stamp.opaque && color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

}  // namespace

PixelRect Brush::Reach(const DrawCommand& command, const Viewport& viewport) {
    // Four screen pixels, converted to the command's units, leave two spare on either side for
    // soft edges and rounding.
    Vec2 size = command.size + 4 / viewport.Scale();
    if (const auto* text = std::get_if<TextShape>(&command.shape)) {
        // Accents, tails and the rounding of the font's size all stand out of the measured line.
        size = {size.x * 1.02f + text->font.size / 2, size.y + text->font.size};
    }
    const PixelRect reach =
        viewport.ToPixels(Transform{command.center, command.scale, command.degrees}.Bounds(Rect::Around({0, 0}, size)));
    return PixelRect{reach.min - 1, reach.max + 1}.Intersection(viewport.ToPixels(command.clip));
}

bool Brush::Stretches(const DrawCommand& command) {
    // Boxes are left out because `DrawBox` works out their scaled size itself and stretches no
    // picture.
    return IsUpright(command) && !IsAtRest(command) && !std::holds_alternative<BoxShape>(command.shape);
}

bool Brush::IsCoveredBy(const DrawCommand& command) {
    // Errs towards false: a wrong true would let something visible be taken for hidden. `Reach`
    // already includes the command's clip, so a clip that cuts into the area fails here as well.
    if (command.color.a < 1 || !IsAtRest(command) || !Reach(command, _viewport).Contains(_area)) return false;
    if (const auto* shape = std::get_if<BoxShape>(&command.shape)) {
        const Box box = Place(*shape, command);
        // The box is shrunk by its radius on all sides, which keeps the area clear of the
        // see-through corners. A shade starts as opaque white at the top, so its lower colour's
        // alpha decides for all rows.
        return box.border == 0 && shape->shade.value_or(Color()).a >= 1 &&
               PixelRect{box.rect.min + box.radius, box.rect.max - box.radius}.Contains(_area);
    }
    const auto* picture = std::get_if<PictureShape>(&command.shape);
    const Stamp* stamp = picture ? &_stamps.Of(*picture, command.size) : nullptr;
    return stamp && stamp->opaque && Place(*stamp, command).Contains(_area);
}

void Brush::Fill(Color color) {
    FillRect(_area, Pixel::From(color));
}

void Brush::Draw(const DrawCommand& command) {
    const PixelRect clip = Reach(command, _viewport).Intersection(_area);
    if (clip.IsEmpty()) return;
    const auto* box = std::get_if<BoxShape>(&command.shape);
    // Only a turned box goes on to be drawn from a stamp.
    if (box && IsUpright(command)) return DrawBox(*box, command, clip);

    const Stamp& stamp =
        *std::visit([&](const auto& shape) { return &_stamps.Of(shape, command.size); }, command.shape);
    if (IsAtRest(command)) {
        Copy(stamp, Place(stamp, command).min, Pixel::From(command.color), clip);
    } else {
        DrawInMotion(stamp, command, clip);
    }
}

Brush::Box Brush::Place(const BoxShape& shape, const DrawCommand& command) const {
    // Mirroring does not change a box, so the sign of the scale is dropped.
    const Vec2 scale = glm::abs(command.scale);
    const Rect world = Rect::Around(command.center, command.size * scale);
    const Pixels size = _viewport.ToSize(world.Size());
    PixelRect rect = _viewport.ToPixels(world);
    for (const int axis : {0, 1}) {
        // The size is worked out apart from the position, so such a box keeps its thickness
        // wherever it lies.
        if (shape.radius > 0 || size[axis] <= kLineThickness) rect.max[axis] = rect.min[axis] + size[axis];
    }

    const int half = std::min(rect.Size().x, rect.Size().y) / 2;
    const Pixels rounding = Snap(Vec2(shape.radius, shape.border) * std::min(scale.x, scale.y) * _viewport.Scale());
    // A border that was asked for never vanishes, however small the scale.
    const int border = shape.border > 0 ? std::max(rounding.y, 1) : 0;
    // A border that reaches the middle leaves no hole, and 0 stands for a solid box: one of 6 by
    // 20 pixels has a half of 3, so a border of 3 becomes 0 while 2 is kept. Limiting the radius
    // to the half keeps opposite corners from overlapping.
    return {rect, std::clamp(rounding.x, 0, half), border < half ? border : 0};
}

PixelRect Brush::Place(const Stamp& stamp, const DrawCommand& command) const {
    const Pixels origin = Snap(_viewport.ToPixels(command.center) - stamp.anchor);
    return {origin, origin + stamp.size};
}

void Brush::DrawBox(const BoxShape& shape, const DrawCommand& command, const PixelRect& clip) {
    const Box box = Place(shape, command);
    if (!shape.shade) return DrawPlainBox(box, Pixel::From(command.color), clip);

    const auto colorAt = [&](int y) {
        // Counted from the box's own top and not from the clipped part, so the shade does not
        // shift with the area being drawn.
        return Pixel::From(command.color * ShadeAt(*shape.shade, y - box.rect.min.y, box.rect.Size().y));
    };
    const PixelRect shown = box.rect.Intersection(clip);
    // Joins neighbouring rows whose rounded colours are equal into one band. The row at `top`
    // equals itself, so each turn advances by at least one row.
    for (int top = shown.min.y, bottom = top; top < shown.max.y; top = bottom) {
        const Pixel color = colorAt(top);
        while (bottom < shown.max.y && colorAt(bottom) == color) ++bottom;
        DrawPlainBox(box, color, {{shown.min.x, top}, {shown.max.x, bottom}});
    }
}

void Brush::DrawPlainBox(const Box& box, Pixel color, const PixelRect& clip) {
    const auto [min, max] = box.rect;
    const auto fill = [&](Pixels from, Pixels to) { FillRect(PixelRect{from, to}.Intersection(clip), color); };
    // The pieces must not overlap, or a translucent colour would be blended twice. A solid box of
    // 20 by 10 with radius 3 becomes strips from x 3 to 17 at the top and bottom, 3 high, a
    // full-width middle from y 3 to 7, and four corners of 3 by 3.
    const int corner = std::max(box.radius, box.border);
    const int edge = box.border > 0 ? box.border : corner;
    const Pixels innerMin = min + corner, innerMax = max - corner;

    fill({innerMin.x, min.y}, {innerMax.x, min.y + edge});
    fill({innerMin.x, max.y - edge}, {innerMax.x, max.y});
    if (box.border > 0) {
        fill({min.x, innerMin.y}, {min.x + edge, innerMax.y});
        fill({max.x - edge, innerMin.y}, {max.x, innerMax.y});
    } else {
        fill({min.x, innerMin.y}, {max.x, innerMax.y});
    }

    for (const Pixels side : {Pixels(0, 0), Pixels(1, 0), Pixels(0, 1), Pixels(1, 1)}) {
        const Pixels place = min + side * (innerMax - min);
        const PixelRect shown = PixelRect{place, place + corner}.Intersection(clip);
        // One stamp holds all four corners, and moving its origin back by `side * corner` brings
        // the right quarter into view. In that box the top right corner starts at x 17 and the
        // origin at 14, so the stamp's columns from 3 on show.
        if (!shown.IsEmpty()) Copy(_stamps.Corners(box.radius, box.border), place - side * corner, color, shown);
    }
}

void Brush::DrawInMotion(const Stamp& stamp, const DrawCommand& command, const PixelRect& clip) {
    if (!stamp.texture) return;
    const Vec2 center = _viewport.ToPixels(command.center);
    const Vec2 frame(stamp.Frame());
    // The transparent frame is drawn too, so that edges blend out softly. A negative scale swaps
    // the ends: with centre 100, anchor 10, frame 1, size 20 and scale -1 they are 111 and 89,
    // which are put in order below while the flip mirrors the picture.
    const Vec2 from = center - (stamp.anchor + frame) * command.scale;
    const Vec2 to = from + (Vec2(stamp.size) + 2.f * frame) * command.scale;
    const PixelRect placed{Snap(glm::min(from, to)), Snap(glm::max(from, to))};
    if (placed.IsEmpty()) return;

    const SDL_Rect target = ToSdl(placed), limit = ToSdl(clip);
    const Pixels pivot = Snap(center - Vec2(placed.min));
    const SDL_Point about{pivot.x, pivot.y};
    const auto flip = static_cast<SDL_RendererFlip>((command.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (command.scale.y < 0 ? SDL_FLIP_VERTICAL : 0));
    // SDL turns clockwise for positive angles, the commands the other way.
    const double degrees = IsUpright(command) ? 0 : -command.degrees;
    if (const Stamp* turned = degrees != 0 ? _stamps.Turned(stamp, placed.Size(), pivot, degrees, flip) : nullptr) {
        return Copy(*turned, placed.min + pivot - Pixels(turned->anchor), Pixel::From(command.color), clip);
    }
    Tint(stamp, Pixel::From(command.color));
    // The stretched copy cannot be cut to the clip by trimming its source, so the renderer clips
    // it. Passing null afterwards turns clipping off; it does not bring back an earlier rectangle.
    SDL_RenderSetClipRect(_target, &limit);
    SDL_RenderCopyEx(_target, stamp.texture.get(), nullptr, &target, degrees, &about, flip);
    SDL_RenderSetClipRect(_target, nullptr);
}

void Brush::FillRect(const PixelRect& rect, Pixel color) {
    if (rect.IsEmpty()) return;
    const SDL_Rect target = ToSdl(rect);
    SDL_SetRenderDrawBlendMode(_target, color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(_target, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(_target, &target);
}

void Brush::Copy(const Stamp& stamp, Pixels origin, Pixel color, const PixelRect& clip) {
    const PixelRect shown = PixelRect{origin, origin + stamp.size}.Intersection(clip);
    if (!stamp.texture || shown.IsEmpty()) return;
    // Leads from a canvas pixel to the stamp's pixel, past the frame: with origin x 50 and a frame
    // of 1, canvas column 53 reads column 4.
    const Pixels shift = stamp.Frame() - origin;
    // Untinted, SDL blends by other sums.
    if (_memory && stamp.pixels && color != Pixel{255, 255, 255, 255}) {
        // SDL queues its drawing; without the flush, earlier commands would land on top of what is
        // written directly here.
        SDL_RenderFlush(_target);
        // Direct writes get no clipping from SDL, so they are kept within the surface here.
        const PixelRect within = shown.Intersection({{0, 0}, {_memory->w, _memory->h}});
        return BlendTinted(*stamp.pixels, within.min + shift, *_memory, within, color);
    }
    const SDL_Rect source = ToSdl({shown.min + shift, shown.max + shift}), target = ToSdl(shown);
    Tint(stamp, color);
    SDL_RenderCopy(_target, stamp.texture.get(), &source, &target);
}

}  // namespace Solitaire::Platform
