#pragma once

#include <vector>

#include "toolkit/mono_singleton_generic.h"

namespace Solitaire::GameUtils {

/// Shows what `DebugDraw` draws, each line for one frame. No scene of the game has one; a developer adds it, on an
/// object that fills the screen.
class DebugLines : public MonoSingletonGeneric<DebugLines> {
public:
    struct Line {
        Vec2 from, to;
        Color color;
        long frame;
    };

    void Add(Vec2 from, Vec2 to, Color color);
    const std::vector<Line>& Lines() const { return _lines; }

    void OnEveryFrame() override;
    void Draw(Painter& painter) const override;

private:
    std::vector<Line> _lines;
};

/// Points are in the world, unless a transform `t` is given to take them there.
namespace DebugDraw {

void DrawLine(Vec2 from, Vec2 to, Color color);
void DrawCircle(Vec2 center, float radius, Color color);
void DrawCircle(const Transform& t, Vec2 center, float radius, Color color);
void DrawCircle(const Transform& t, Vec2 center, float radius, int prec, Color color);
void DrawHelix(Vec2 center, float angle, float k, int points, Color color);

}  // namespace DebugDraw
}  // namespace Solitaire::GameUtils
