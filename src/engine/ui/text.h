#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/draw_list.h"

namespace Solitaire {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    Font font;
    Color color;
    TextAlign align = TextAlign::Left;
    /// Text wraps up to this many lines; what is left over becomes an ellipsis.
    int maxLines = 1;

    constexpr TextStyle Colored(Color value) const { return {font, value, align, maxLines}; }
    constexpr TextStyle Aligned(TextAlign value) const { return {font, color, value, maxLines}; }
    constexpr TextStyle Centered() const { return Aligned(TextAlign::Center); }
    constexpr TextStyle Lines(int value) const { return {font, color, align, value}; }
    constexpr TextStyle Sized(float value) const {
        return {{value, font.weight, font.tracking}, color, align, maxLines};
    }
};

/// Shows text within the width of its object's rectangle, centred in its height. Any bytes of any length are safe.
class Text : public Component {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}) : _text(std::move(text)), _style(style) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Makes this the text of a name from outside: it keeps what `Names::Shown` makes of each name set, and stands
    /// `Names::kPlaceholder`, fainter, for one that shows nothing.
    Text& HoldingNames();
    Color GetColor() const { return _style.color; }
    void SetColor(Color color) { SetAndRepaint(_style.color, color); }
    const TextStyle& Style() const { return _style; }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Draw(Painter& painter) const override;

private:
    struct Line {
        std::string text;
        float width;
    };

    const std::vector<Line>& LinesFor(float width) const;
    float LineHeight() const;

    std::string _text;
    TextStyle _style;
    bool _holdsNames = false;
    bool _isPlaceholder = false;
    mutable std::vector<Line> _lines;
    mutable std::optional<float> _linesWidth, _preferredWidth;
};

}  // namespace Solitaire
