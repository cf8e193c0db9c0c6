/*
 * Turns lines, circles and spirals into straight debug lines. Each shape ends in
 * DebugDraw::DrawLine, which hands its pieces to the DebugLines instance, or drops them if there
 * is none. DebugLines stamps each line with the frame it came in and discards it in a later one,
 * so a lasting shape has to be drawn anew every frame.
 */
#include "toolkit/geometry/debug_draw.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"
#include "engine/painter.h"
#include "toolkit/geometry/proc_curve.h"
#include "toolkit/tweens/math_zr.h"

namespace Solitaire::GameUtils {
namespace {

constexpr float kLineWidth = 4;
constexpr int kCirclePoints = 20;

}  // namespace

void DebugLines::Add(Vec2 from, Vec2 to, Color color) {
    _lines.push_back({from, to, color, Engine::Current().FrameCount()});
    InvalidatePaint();
}

void DebugLines::OnEveryFrame() {
    const auto isStale = [](const Line& line) { return line.frame < Engine::Current().FrameCount(); };
    // Repaints only if something went, as Add has already asked for a repaint of new lines.
    if (std::erase_if(_lines, isStale) > 0) InvalidatePaint();
}

void DebugLines::Draw(Painter& painter) const {
    for (const Line& line : _lines) {
        const Vec2 way = line.to - line.from;
        // The bar is built level around the line's middle, as long as the line, and the angle then
        // gives it its direction.
        const Rect bar = Rect::Around(line.from + way / 2.f, {std::hypot(way.x, way.y), kLineWidth});
        painter.Draw(BoxShape{}, bar, line.color, MathZr::GetFullAngleOX(way));
    }
}

void DebugDraw::DrawLine(Vec2 from, Vec2 to, Color color) {
    if (auto* lines = DebugLines::Instance()) lines->Add(from, to, color);
}

void DebugDraw::DrawCircle(Vec2 center, float radius, Color color) {
    DrawCircle({}, center, radius, color);
}

void DebugDraw::DrawCircle(const Transform& t, Vec2 center, float radius, Color color) {
    DrawCircle(t, center, radius, kCirclePoints, color);
}

void DebugDraw::DrawCircle(const Transform& t, Vec2 center, float radius, int prec, Color color) {
    const auto point = [&](int i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(prec);
        return t.Apply(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    };
    // The last step reaches point(prec), a full turn, which closes the ring; with 20 points each
    // side spans 18 degrees. A prec of zero or less draws nothing.
    for (int i = 0; i < prec; ++i) DrawLine(point(i), point(i + 1), color);
}

void DebugDraw::DrawHelix(Vec2 center, float angle, float k, int points, Color color) {
    const std::vector<Vec3> helix = ProcCurve::HelixPoints(Vec3(center, 0), angle, k, points);
    for (std::size_t i = 1; i < helix.size(); ++i) DrawLine(Vec2(helix[i - 1]), Vec2(helix[i]), color);
}

}  // namespace Solitaire::GameUtils
