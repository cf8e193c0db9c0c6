#include "platform/render/stamps.h"

#include <algorithm>

#include "engine/log.h"

namespace Solitaire::Platform {
namespace {

/// The caches' budgets, in screens full of pixels.
constexpr std::size_t kPictureScreens = 3;
constexpr std::size_t kDrawingScreens = 1;

}  // namespace

void Stamps::Reset(const Viewport& viewport) {
    _viewport = viewport;
    _pictures.Clear();
    _drawings.Clear();
    _prepared = 0;
}

void Stamps::BeginScene() {
    _announced.clear();
    _prepared = 0;
    _pictures.UnpinAll();
}

void Stamps::Announce(const PictureShape& picture, Vec2 size) {
    const auto isSame = [&](const Announced& other) { return other.size == size && other.picture == picture; };
    if (std::ranges::none_of(_announced, isSame)) _announced.push_back({picture, size});
}

bool Stamps::PrepareNext() {
    if (_prepared == _announced.size()) return false;
    const auto& [picture, size] = _announced[_prepared++];
    _preparing = true;
    Of(picture, size);
    _preparing = false;
    _pictures.Pin(KeyOf(picture, size));
    // Until all are pinned, trimming could drop one of the last scene's that this one is about to ask for.
    if (_prepared == _announced.size()) Trim();
    return true;
}

void Stamps::Trim() {
    const Pixels screen = _viewport.Area().Size();
    const std::size_t screenBytes = sizeof(Bitmap::Pixel) * screen.x * screen.y;
    if (_prepared == _announced.size()) _pictures.Trim(kPictureScreens * screenBytes);
    _drawings.Trim(kDrawingScreens * screenBytes);
}

const Stamp& Stamps::Of(const PictureShape& picture, Vec2 size) {
    return _pictures.Get(KeyOf(picture, size), [&] {
        if (!_preparing) ++_decodedWhileDrawing;
        const auto decoded = Bitmap::Load(_assets.Locate(picture.sprite.Path(), ".png"));
        if (!decoded) {
            Log::Error("The picture {} cannot be shown: {}", picture.sprite.Path(), decoded.Error());
            return Stamp();
        }
        Bitmap bitmap = decoded->Resampled(_viewport.ToSize(size));
        bitmap.RoundCorners(picture.radius * _viewport.Scale());
        return Centered(bitmap);
    });
}

const Stamp& Stamps::Of(const TextShape& text, Vec2 size) {
    const Font& font = text.font;
    const auto key =
        fmt::format("text {} {} {} {}", font.size, static_cast<int>(font.weight), font.tracking, text.line);
    return _drawings.Get(key, [&] {
        const auto line = _fonts.Rasterise(text.line, font, _viewport.Scale());
        return line ? Stamp(_target, line->bitmap, {size.x * _viewport.Scale() / 2, line->middle}) : Stamp();
    });
}

const Stamp& Stamps::Of(const BoxShape& box, Vec2 size) {
    const Pixels pixels = _viewport.ToSize(size);
    const Color shade = box.shade.value_or(Color());
    const auto key = fmt::format("box {} {} {} {} {} {} {} {}", pixels.x, pixels.y, box.radius, box.border, shade.r,
                                 shade.g, shade.b, shade.a);
    return _drawings.Get(key, [&] {
        // Framed beforehand, since even a square box needs smooth edges once it is turned.
        return Centered(
            Bitmap::Box(pixels, box.radius * _viewport.Scale(), box.border * _viewport.Scale(), shade).Framed());
    });
}

const Stamp& Stamps::Corners(int radius, int border) {
    return _drawings.Get(fmt::format("corners {} {}", radius, border),
                         [&] { return Centered(Bitmap::Box(Pixels(2 * std::max(radius, border)), radius, border)); });
}

std::string Stamps::KeyOf(const PictureShape& picture, Vec2 size) const {
    const Pixels pixels = _viewport.ToSize(size);
    return fmt::format("{} {} {} {}", pixels.x, pixels.y, picture.radius, picture.sprite.Path());
}

}  // namespace Solitaire::Platform
