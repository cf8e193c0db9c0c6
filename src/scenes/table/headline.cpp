/*
 * Splits a text after its first sentence and draws the parts as centred lines, the first one
 * larger. PreferredHeight and Draw both go through Split, so the height asked for fits the lines
 * drawn: 190 for one, 360 for two.
 */
#include "scenes/table/headline.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/host/renderer.h"
#include "engine/painter.h"
#include "scenes/theme.h"

namespace Solitaire::Scenes {
namespace {

constexpr float kLeadHeight = 190;
constexpr float kRestHeight = 170;

std::pair<std::string_view, std::string_view> Split(std::string_view text) {
    // For blanks alone the search gives npos, which std::min turns into the whole length, so the
    // text becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    // The break is the first space after the first full stop or exclamation mark. "Time is up" has
    // neither and stays whole.
    const std::size_t gap = text.find(' ', text.find_first_of(".!"));
    if (gap == std::string_view::npos) return {text, {}};
    return {text.substr(0, gap), text.substr(gap + 1)};
}

void DrawLine(const Painter& painter, std::string_view line, const TextStyle& style, float top, float height) {
    if (line.empty()) return;
    const Vec2 size{Host().renderer.MeasureText(line, style.font), height};
    const Vec2 center{painter.Area().Center().x, top - height / 2};
    painter.Draw(TextShape{std::string(line), style.font}, Rect::Around(center, size), style.color);
}

}  // namespace

float Headline::PreferredHeight(float /*width*/) const {
    return kLeadHeight + (Split(GetText()).second.empty() ? 0 : kRestHeight);
}

void Headline::Draw(Painter& painter) const {
    const auto [lead, rest] = Split(GetText());
    const float top = painter.Area().max.y;
    DrawLine(painter, lead, Theme::kHeadline, top, kLeadHeight);
    DrawLine(painter, rest, Theme::kBody.Sized(104), top - kLeadHeight, kRestHeight);
}

}  // namespace Solitaire::Scenes
