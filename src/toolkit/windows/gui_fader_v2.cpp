#include "toolkit/windows/gui_fader_v2.h"

#include <algorithm>
#include <array>

#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {
namespace {

/// An edge of the window's root, and the side of it on which the panel lies: 1 outside, -1 inside.
struct EdgePlace {
    Vec2 outwards;
    float side;
};

constexpr Vec2 kLeft{-1, 0}, kRight{1, 0}, kDown{0, -1}, kUp{0, 1};

// In the order of `Position`.
constexpr std::array<EdgePlace, 8> kEdgePlaces{
    {{kLeft, 1}, {kRight, 1}, {kDown, 1}, {kUp, 1}, {kLeft, -1}, {kRight, -1}, {kDown, -1}, {kUp, -1}}};

/// What is left of a panel's scale when it is closed, and the way to the edge that stays put.
struct Collapse {
    Vec2 kept;
    Vec2 fixedEdge{0};
};

// In the order of `ScaleType`.
constexpr std::array<Collapse, 7> kCollapses{
    {{{0, 0}}, {{1, 0}}, {{0, 1}}, {{1, 0}, kUp}, {{1, 0}, kDown}, {{0, 1}, kLeft}, {{0, 1}, kRight}}};

}  // namespace

void GuiFader_v2::FadeIn(float tweenDelay, Action completeCallBack) {
    if (!Prepare()) return completeCallBack();
    SetPartsActive(true);
    Play(true, tweenDelay, std::move(completeCallBack));
}

void GuiFader_v2::FadeOut(float tweenDelay, Action completeCallBack) {
    if (!Prepare()) return completeCallBack();
    Play(false, tweenDelay, std::move(completeCallBack));
}

void GuiFader_v2::SetInitState() {
    for (FaderObject& object : _fObjectR.fObjects) object.SetInitState();
    _alphaK = 1;
}

void GuiFader_v2::PlacePanel() {
    if (!guiPanel) return;
    Object().UpdateLayout();
    guiPanel->SetWorldPosition(PointOf(winOptions.instantiatePosition, winOptions.position));
}

void GuiFader_v2::OnDestroyed() {
    SimpleTween::Cancel(Object(), false);
}

bool GuiFader_v2::Prepare() {
    if (!backGround && !guiPanel) return false;
    if (!std::exchange(_initialised, true)) {
        if (backGround) _fObjectR.Add(FaderObjectsRec(*backGround));
        if (guiPanel) _fObjectR.Add(FaderObjectsRec(*guiPanel));
    }
    return true;
}

void GuiFader_v2::Play(bool opening, float delay, Action completeCallBack) {
    SimpleTween::Cancel(_tweenId, false);
    const WinAnimType type = opening ? winOptions.inAnim : winOptions.outAnim;
    if (type != WinAnimType::AlphaFade && !guiPanel) return Finish(opening, completeCallBack);

    Object().UpdateLayout();
    const Animation animation = type == WinAnimType::Move    ? Move(opening)
                                : type == WinAnimType::Scale ? Scale(opening)
                                                             : Fade(opening);
    animation.pose(0);
    _tweenId = SimpleTween::Value(Object(), 0.f, 1.f, animation.time)
                   .SetDelay(delay)
                   .SetEase(opening ? winOptions.inEase : winOptions.outEase)
                   .SetOnUpdate(animation.pose)
                   .AddCompleteCallBack(Bind(this, &GuiFader_v2::Finish, opening, std::move(completeCallBack)))
                   .ID();
}

void GuiFader_v2::Finish(bool opening, const Action& completeCallBack) {
    if (!opening) SetPartsActive(false);
    completeCallBack();
    (opening ? completeCallback_in : completeCallback_out)();
}

GuiFader_v2::Animation GuiFader_v2::Fade(bool opening) {
    if (opening) return {winOptions.inFadeAnim.time, Bind(this, &GuiFader_v2::SetAlphaK)};
    for (FaderObject& root : _fObjectR.parents) root.SetActive(true);
    return {winOptions.outFadeAnim.time,
            Bind(this, [this, from = _alphaK](float moment) { SetAlphaK(from * (1 - moment)); })};
}

GuiFader_v2::Animation GuiFader_v2::Move(bool opening) {
    const MoveAnim& move = opening ? winOptions.inMoveAnim : winOptions.outMoveAnim;
    const Vec2 from = guiPanel->WorldPosition();
    if (opening) _startPosition = from;
    const Vec2 custom = opening && move.useMask && guiMask ? guiMask->WorldPosition() : move.customPosition;
    const Vec2 to = move.toPosition == Position::AsIs ? _startPosition : PointOf(move.toPosition, custom);
    const auto pose = [panel = guiPanel, from, to](float moment) {
        panel->SetWorldPosition(from + (to - from) * moment);
    };
    return {move.time, Bind(guiPanel, pose)};
}

GuiFader_v2::Animation GuiFader_v2::Scale(bool opening) {
    const ScaleAnim& scale = opening ? winOptions.inScaleAnim : winOptions.outScaleAnim;
    const auto index = static_cast<std::size_t>(scale.scaleType);
    const Collapse collapse = index < kCollapses.size() ? kCollapses[index] : Collapse{{1, 1}};
    const Vec2 full = guiPanel->Scale(), center = guiPanel->WorldPosition();
    const Vec2 toEdge = collapse.fixedEdge * guiPanel->WorldRect().Size() / 2.f;
    const auto pose = [=, panel = guiPanel](float moment) {
        const float closed = opening ? 1 - moment : moment;
        panel->SetScale(full + (full * collapse.kept - full) * closed);
        panel->SetWorldPosition(center + toEdge * closed);
    };
    return {scale.time, Bind(guiPanel, pose)};
}

void GuiFader_v2::SetAlphaK(float k) {
    _alphaK = std::clamp(k, 0.f, 1.f);
    for (FaderObject& object : _fObjectR.fObjects) object.SetAlphaK(_alphaK);
}

void GuiFader_v2::SetPartsActive(bool active) {
    for (const Ref<SceneObject>& part : {guiMask, guiPanel, backGround}) {
        if (part) part->SetActive(active);
    }
}

Vec2 GuiFader_v2::PointOf(Position position, Vec2 custom) const {
    const Rect root = Object().WorldRect();
    if (position == Position::CustomPosition) return custom;
    if (position == Position::Center) return root.Center();
    const auto index = static_cast<std::size_t>(position);
    if (index >= kEdgePlaces.size()) return guiPanel->WorldPosition();
    const EdgePlace& place = kEdgePlaces[index];
    return root.Center() + place.outwards * (root.Size() + guiPanel->WorldRect().Size() * place.side) / 2.f;
}

}  // namespace Solitaire::GameUtils
