#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace Solitaire {

enum class FontWeight { Medium, SemiBold, Bold, ExtraBold };

struct Font {
    /// The em, in units.
    float size = 72;
    FontWeight weight = FontWeight::Medium;
    /// Extra room after each letter, in units.
    float tracking = 0;

    bool operator==(const Font&) const = default;
};

/// A filled rectangle with smooth round corners; the radius is cut to half the shorter side.
struct BoxShape {
    float radius = 0;
    /// When above 0, only an outline of this width is drawn, inside the rectangle.
    float border = 0;
    /// When set, the box shades from white at its top to this at its bottom, before the command's colour is applied.
    std::optional<Color> shade;

    bool operator==(const BoxShape&) const = default;
};

struct PictureShape {
    Sprite sprite;
    float radius = 0;

    bool operator==(const PictureShape&) const = default;
};

/// One line of valid UTF-8. The command is as wide as the line measures, and capital letters are centred in its height.
struct TextShape {
    std::string line;
    Font font;

    bool operator==(const TextShape&) const = default;
};

using Shape = std::variant<BoxShape, PictureShape, TextShape>;

/// One shape in world units. It should be crisp at `size`; `scale` and `degrees`, about the centre, are for things in
/// motion and may stretch the crisp rendering.
struct DrawCommand {
    Shape shape;
    Vec2 center{0};
    Vec2 size{0};
    Vec2 scale{1};
    float degrees = 0;
    /// Multiplies the shape, which is white unless it is a picture.
    Color color;
    Rect clip;

    /// The upright rectangle that the command covers, clipped.
    Rect Bounds() const;

    bool operator==(const DrawCommand&) const = default;
};

/// Says what the command draws and where, for failing tests and for the debug check of painting.
void PrintTo(const DrawCommand& command, std::ostream* out);

/// A frame, back to front.
using DrawList = std::vector<DrawCommand>;

}  // namespace Solitaire
