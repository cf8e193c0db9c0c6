#pragma once

#include "engine/geometry.h"
#include "toolkit/tweens/ease_anim.h"

namespace Solitaire::GameUtils {

enum class WinAnimType { AlphaFade, Move, Scale };

/// A place for a window's panel: just outside or just inside an edge of the window's root, or elsewhere.
enum class Position {
    LeftMiddleOut,
    RightMiddleOut,
    MiddleBottomOut,
    MiddleTopOut,
    LeftMiddleIn,
    RightMiddleIn,
    MiddleBottomIn,
    MiddleTopIn,
    CustomPosition,
    AsIs,
    Center,
};

/// What a panel grows from and shrinks to: its centre, the line through it along an axis, or an edge.
enum class ScaleType { CenterXY, CenterX, CenterY, Top, Bottom, Left, Right };

struct FadeAnim {
    float time = 0.2f;
};

struct MoveAnim {
    /// On the way out, `AsIs` is where the panel stood before it moved in.
    Position toPosition = Position::AsIs;
    float time = 0.2f;
    Vec2 customPosition{0};
    /// On the way in, the mask's position stands for `customPosition`.
    bool useMask = false;
};

struct ScaleAnim {
    ScaleType scaleType = ScaleType::CenterXY;
    float time = 0.2f;
};

/// Where a window's panel first stands, and how the window opens and closes.
struct WindowOpions {
    WindowOpions() = default;
    WindowOpions(FadeAnim in, FadeAnim out) : inFadeAnim(in), outFadeAnim(out) {}
    WindowOpions(MoveAnim in, MoveAnim out)
        : inAnim(WinAnimType::Move), outAnim(WinAnimType::Move), inMoveAnim(in), outMoveAnim(out) {}
    WindowOpions(ScaleAnim in, ScaleAnim out)
        : inAnim(WinAnimType::Scale), outAnim(WinAnimType::Scale), inScaleAnim(in), outScaleAnim(out) {}

    WinAnimType inAnim = WinAnimType::AlphaFade, outAnim = WinAnimType::AlphaFade;
    MoveAnim inMoveAnim, outMoveAnim;
    ScaleAnim inScaleAnim, outScaleAnim;
    FadeAnim inFadeAnim, outFadeAnim;
    /// Off the screen by default, which suits only a window that moves in.
    Position instantiatePosition = Position::LeftMiddleOut;
    /// In the world, for `Position::CustomPosition`.
    Vec2 position{0};
    EaseAnim inEase = EaseAnim::EaseLinear, outEase = EaseAnim::EaseLinear;
};

}  // namespace Solitaire::GameUtils
