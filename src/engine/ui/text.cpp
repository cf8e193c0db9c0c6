#include "engine/ui/text.h"

#include <algorithm>

#include "engine/host/renderer.h"
#include "engine/names.h"
#include "engine/painter.h"
#include "engine/utf8.h"

namespace Solitaire {
namespace {

constexpr float kLineSpacing = 1.32f;
/// More than fits across the screen in any font, so that the cost of a text does not grow with its length.
constexpr std::size_t kMaxLineBytes = 400;
/// Keeps a text whole that was given exactly its preferred width, whatever the rounding since.
constexpr float kSlack = 0.5f;
constexpr std::string_view kEllipsis = "\u2026";
/// A placeholder's share of the text's colour, about the theme's muted against its text.
constexpr float kPlaceholderAlpha = 0.62f;

float Measure(std::string_view line, const Font& font) {
    return line.empty() ? 0 : Host().renderer.MeasureText(line, font);
}

/// The length of the longest run of whole characters at the start of `text` that fits.
std::size_t FittingLength(std::string_view text, float width, const Font& font) {
    if (text.size() <= kMaxLineBytes && Measure(text, font) <= width) return text.size();
    std::vector<std::size_t> ends;
    for (std::size_t end = 0; end < std::min(text.size(), kMaxLineBytes);) ends.push_back(end = Utf8::Next(text, end));
    const auto tooLong = std::ranges::partition_point(
        ends, [&](std::size_t end) { return Measure(text.substr(0, end), font) <= width; });
    return tooLong == ends.begin() ? 0 : *std::prev(tooLong);
}

/// Takes one line off `rest`, breaking after a word where there is one.
std::string TakeLine(std::string_view& rest, float width, const Font& font) {
    const std::string_view paragraph = rest.substr(0, rest.find('\n'));
    std::size_t length = FittingLength(paragraph, width, font);
    if (length < paragraph.size()) {
        const std::size_t space = paragraph.rfind(' ', length);
        length = space != std::string_view::npos && space > 0 ? space : std::max(length, Utf8::Next(paragraph, 0));
    }
    rest.remove_prefix(length);
    if (rest.starts_with(' ') || rest.starts_with('\n')) rest.remove_prefix(1);
    return std::string(paragraph.substr(0, length));
}

/// Takes all of `rest` as one line, cut short with an ellipsis if need be.
std::string TakeLastLine(std::string_view& rest, float width, const Font& font) {
    const std::string_view text = std::exchange(rest, {});
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    if (FittingLength(paragraph, width, font) == text.size()) return std::string(text);
    const std::size_t length = FittingLength(paragraph, width - Measure(kEllipsis, font), font);
    return std::string(paragraph.substr(0, length)).append(kEllipsis);
}

}  // namespace

void Text::SetText(std::string text) {
    if (_holdsNames) {
        std::string shown = Names::Shown(text);
        const bool placeholder = shown.empty() && !text.empty();
        text = placeholder ? std::string(Names::kPlaceholder) : std::move(shown);
        SetAndRepaint(_isPlaceholder, placeholder);
    }
    if (text == _text) return;
    _text = std::move(text);
    _linesWidth = _preferredWidth = std::nullopt;
    InvalidateLayout();
}

Text& Text::HoldingNames() {
    _holdsNames = true;
    SetText(std::exchange(_text, {}));
    return *this;
}

const std::vector<Text::Line>& Text::LinesFor(float width) const {
    if (_linesWidth == width) return _lines;
    _linesWidth = width;
    _lines.clear();
    const auto maxLines = static_cast<std::size_t>(_style.maxLines);
    const std::string text = Utf8::Sanitized(std::string_view(_text).substr(0, 2 * kMaxLineBytes * maxLines));
    for (std::string_view rest = text; !rest.empty();) {
        const auto take = _lines.size() + 1 < maxLines ? TakeLine : TakeLastLine;
        std::string line = take(rest, width + kSlack, _style.font);
        const float lineWidth = Measure(line, _style.font);
        _lines.push_back({std::move(line), lineWidth});
    }
    return _lines;
}

float Text::LineHeight() const {
    return _style.font.size * kLineSpacing;
}

float Text::PreferredWidth() const {
    if (!_preferredWidth) {
        constexpr float kUnbounded = 1e6;
        _preferredWidth = 0;
        for (const Line& line : LinesFor(kUnbounded)) _preferredWidth = std::max(*_preferredWidth, line.width);
    }
    return *_preferredWidth;
}

float Text::PreferredHeight(float width) const {
    const std::size_t lines = _style.maxLines == 1 ? 1 : std::max<std::size_t>(1, LinesFor(width).size());
    return LineHeight() * static_cast<float>(lines);
}

void Text::Draw(Painter& painter) const {
    const Rect& area = painter.Area();
    const std::vector<Line>& lines = LinesFor(area.Size().x);
    const Color color = _isPlaceholder ? _style.color.WithAlpha(_style.color.a * kPlaceholderAlpha) : _style.color;
    const float share = _style.align == TextAlign::Left ? 0 : _style.align == TextAlign::Center ? 0.5f : 1;
    float top = area.Center().y + LineHeight() * static_cast<float>(lines.size()) / 2;
    for (const Line& line : lines) {
        const float left = area.min.x + (area.Size().x - line.width) * share;
        painter.Draw(TextShape{line.text, _style.font}, {{left, top - LineHeight()}, {left + line.width, top}}, color);
        top -= LineHeight();
    }
}

}  // namespace Solitaire
