#include "platform/render/stamps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/log.h"

namespace Solitaire::Platform {
namespace {

/// The caches' budgets, in screens full of pixels.
constexpr std::size_t kPictureScreens = 3;
constexpr std::size_t kDrawingScreens = 1;
constexpr std::size_t kTurnedScreens = 1;

/// SDL's software renderer turns a stamp through a copy of it, made anew for each draw, which costs far more than
/// drawing the stamp; a graphics device turns it for nothing. Under the former a small one, such as a spark, is kept
/// turned by so many steps that its outermost pixel moves at most this far, in pixels, from one step to the next.
constexpr double kTurnedPrecision = 0.5;
/// From the pivot to the farthest corner, in pixels. A larger stamp would take too many steps to be worth keeping.
constexpr double kLargestTurned = 40;
/// Room for SDL's rounding around the turned rectangle.
constexpr int kTurnedMargin = 3;

}  // namespace

Stamps::Stamps(SDL_Renderer* target, const FileAssets& assets) : _target(target), _assets(assets), _fonts(assets) {
    SDL_RendererInfo info{};
    _inSoftware = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Stamps::Reset(const Viewport& viewport) {
    _viewport = viewport;
    _pictures.Clear();
    _drawings.Clear();
    _turned.Clear();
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
    _turned.Trim(kTurnedScreens * screenBytes);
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
    Key('t', font.size, font.weight, font.tracking);
    _key += text.line;
    return _drawings.Get(_key, [&] {
        const auto line = _fonts.Rasterise(text.line, font, _viewport.Scale());
        return line ? Stamp(_target, line->bitmap, {size.x * _viewport.Scale() / 2, line->middle}) : Stamp();
    });
}

const Stamp& Stamps::Of(const BoxShape& box, Vec2 size) {
    const Pixels pixels = _viewport.ToSize(size);
    const Color shade = box.shade.value_or(Color());
    return _drawings.Get(Key('b', pixels, box.radius, box.border, shade), [&] {
        // Framed beforehand, since even a square box needs smooth edges once it is turned.
        return Centered(
            Bitmap::Box(pixels, box.radius * _viewport.Scale(), box.border * _viewport.Scale(), shade).Framed());
    });
}

const Stamp& Stamps::Corners(int radius, int border) {
    return _drawings.Get(Key('c', radius, border),
                         [&] { return Centered(Bitmap::Box(Pixels(2 * std::max(radius, border)), radius, border)); });
}

const Stamp* Stamps::Turned(const Stamp& stamp, Pixels size, Pixels pivot, double degrees, SDL_RendererFlip flip) {
    const double reach = glm::length(Vec2(glm::max(glm::abs(pivot), glm::abs(size - pivot))));
    if (!_inSoftware || !stamp.texture || stamp.opaque || stamp.id == 0 || reach > kLargestTurned) return nullptr;
    // A whole number of steps to a quarter turn, so that a picture turned on its side is as SDL turns it.
    const int steps = 4 * static_cast<int>(std::ceil(std::numbers::pi / 2 * reach / kTurnedPrecision));
    const long step = (std::lround(degrees / 360 * steps) % steps + steps) % steps;
    const std::string_view key = Key('r', stamp.id, size, pivot, step, flip);
    const double turn = static_cast<double>(step) * 360 / steps;
    const Stamp& turned = _turned.Get(key, [&] {
        // Only as large as the turned rectangle, whichever way SDL counts the angle, so that copying it blends no
        // more pixels than SDL would.
        const auto radians = static_cast<float>(turn * std::numbers::pi / 180);
        const float cos = std::cos(radians), sin = std::abs(std::sin(radians));
        Vec2 low(0), high(0);
        for (const Pixels corner : {Pixels(0, 0), Pixels(size.x, 0), Pixels(0, size.y), size}) {
            const Vec2 from(corner - pivot);
            for (const Vec2 to : {Vec2(from.x * cos - from.y * sin, from.x * sin + from.y * cos),
                                  Vec2(from.x * cos + from.y * sin, -from.x * sin + from.y * cos)}) {
                low = glm::min(low, to);
                high = glm::max(high, to);
            }
        }
        const Pixels middle = Pixels(-glm::floor(low)) + kTurnedMargin;
        const Pixels extent = middle + Pixels(glm::ceil(high)) + kTurnedMargin;
        // Drawn as SDL would draw it on the screen, with nothing under it, so that the colours are not mixed with
        // any, and then copied to the screen as they are.
        Stamp made;
        made.texture.reset(
            SDL_CreateTexture(_target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, extent.x, extent.y));
        SDL_Texture* previous = SDL_GetRenderTarget(_target);
        if (!made.texture || SDL_SetRenderTarget(_target, made.texture.get()) != 0) return Stamp();
        SDL_SetRenderDrawColor(_target, 0, 0, 0, 0);
        SDL_RenderClear(_target);
        SDL_Texture* source = stamp.texture.get();
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        const SDL_Rect place{middle.x - pivot.x, middle.y - pivot.y, size.x, size.y};
        const SDL_Point about{pivot.x, pivot.y};
        SDL_RenderCopyEx(_target, source, nullptr, &place, turn, &about, flip);
        Bitmap pixels(extent);
        if (SDL_RenderReadPixels(_target, nullptr, SDL_PIXELFORMAT_BGRA32, pixels.Row(0),
                                 extent.x * static_cast<int>(sizeof(Bitmap::Pixel))) == 0) {
            made.pixels = std::move(pixels);
        }
        SDL_SetRenderTarget(_target, previous);
        // The texture's edge is its frame.
        made.size = extent - 2;
        made.anchor = Vec2(middle - 1);
        return made;
    });
    return turned.texture ? &turned : nullptr;
}

std::string_view Stamps::KeyOf(const PictureShape& picture, Vec2 size) {
    // A sprite's path is kept once for the whole run, so its place tells it apart.
    return Key('p', _viewport.ToSize(size), picture.radius, reinterpret_cast<std::uintptr_t>(&picture.sprite.Path()));
}

}  // namespace Solitaire::Platform
