#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/render/fonts.h"
#include "platform/render/stamp_cache.h"

namespace Solitaire::Platform {

/// Makes the textures for pictures, text and corners at their size on the screen, and keeps a bounded number of them.
/// The target must outlive it.
class Stamps {
public:
    Stamps(SDL_Renderer* target, const FileAssets& assets);

    float MeasureText(std::string_view line, const Font& font) { return _fonts.Measure(line, font); }

    /// Forgets every texture, and will prepare the scene's pictures again.
    void Reset(const Viewport& viewport);
    void BeginScene();
    void Announce(const PictureShape& picture, Vec2 size);
    /// Makes one of the announced pictures ready; false when there was none left.
    bool PrepareNext();
    bool HasUnprepared() const { return _prepared < _announced.size(); }
    /// The stamps handed out last until this is called.
    void Trim();

    /// Sizes are in units.
    const Stamp& Of(const PictureShape& picture, Vec2 size);
    const Stamp& Of(const TextShape& text, Vec2 size);
    const Stamp& Of(const BoxShape& box, Vec2 size);
    /// The smallest box with these corners, in pixels; its quarters are the corners of a box of any size.
    const Stamp& Corners(int radius, int border);
    /// A small stamp as SDL turns it by `degrees` clockwise, rounded to a step too small to see, when it is stretched
    /// to `size` pixels and turned about the pixel `pivot` of that rectangle. Its anchor is the pivot. Null for a stamp
    /// that is not worth keeping turned: a large or an opaque one, which SDL turns alike whenever it is drawn, and any
    /// under a graphics device, which turns it as it draws it.
    const Stamp* Turned(const Stamp& stamp, Pixels size, Pixels pivot, double degrees, SDL_RendererFlip flip);

    std::size_t Bytes() const { return _pictures.Bytes() + _drawings.Bytes() + _turned.Bytes(); }
    /// Pictures that a frame had to wait for, since they had not been prepared.
    long DecodedWhileDrawing() const { return _decodedWhileDrawing; }

private:
    struct Announced {
        PictureShape picture;
        Vec2 size;
    };

    std::string_view KeyOf(const PictureShape& picture, Vec2 size);
    /// A key made of a kind and the bytes of plain values, in a buffer that the next key reuses, since a frame looks up
    /// many stamps.
    template <class... Values>
    std::string_view Key(char kind, const Values&... values) {
        static_assert((std::is_trivially_copyable_v<Values> && ...));
        _key.assign(1, kind);
        (_key.append(reinterpret_cast<const char*>(&values), sizeof(values)), ...);
        return _key;
    }
    Stamp Centered(const Bitmap& bitmap) const { return {_target, bitmap, Vec2(bitmap.Size()) / 2.f}; }

    SDL_Renderer* _target;
    /// Whether the target is SDL's software renderer, which alone needs stamps kept turned.
    bool _inSoftware;
    FileAssets _assets;
    Fonts _fonts;
    Viewport _viewport;
    /// Apart, so that a running clock's digits never push out a picture, nor a shower of sparks a line of text.
    StampCache _pictures, _drawings, _turned;
    std::string _key;
    std::vector<Announced> _announced;
    std::size_t _prepared = 0;
    bool _preparing = false;
    long _decodedWhileDrawing = 0;
};

}  // namespace Solitaire::Platform
