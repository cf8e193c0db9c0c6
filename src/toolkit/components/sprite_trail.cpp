/*
 * Once the object has moved far enough, it leaves a ghost that fades by a tween and is then handed
 * to the time stack, where a later step can pick it up again. A ghost is thus listed in
 * `_tempStack` while it fades and in `_timeStack` while it is spare, and destruction has to empty
 * both.
 */
#include "toolkit/components/sprite_trail.h"

#include <glm/geometric.hpp>

#include "engine/node.h"
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {
namespace {

void DestroyAll(const TimeStack::Objects& ghosts) {
    for (const auto& ghost : ghosts) {
        if (ghost) ghost->Destroy();
    }
}

}  // namespace

void SpriteTrail::OnFirstFrame() {
    _prevPos = Object().WorldPosition();
    _source = Object().Get<Image>();
    if (_source) _sourceColor = _source->GetColor();
    _timeStack.emplace(maxLifeTime + 0.1f, Object(), Unowned([](SceneObject& ghost) { ghost.Destroy(); }));
}

void SpriteTrail::OnEveryFrame() {
    const Vec2 position = Object().WorldPosition(), step = position - _prevPos;
    // Both sides are squared: a `minStep` of 0.01 means a distance of 0.1.
    if (_source && glm::dot(step, step) > minStep) {
        LeaveGhost(position);
        // Updated only when a ghost is left, so slow movement adds up until it passes the
        // threshold.
        _prevPos = position;
    }
    _timeStack->Tick();
}

void SpriteTrail::OnDestroyed() {
    DestroyAll(_tempStack);
    // The stack exists only from the first frame on, and destruction may come earlier.
    if (_timeStack) _timeStack->Destroy(Unowned(DestroyAll));
}

void SpriteTrail::LeaveGhost(Vec2 position) {
    SceneObject* spare = _timeStack->GetAtPos(position);
    const Ref<SceneObject> ghost = spare ? *spare : NewGhost(position);
    _tempStack.push_back(ghost);

    const auto fade = [image = ghost->Get<Image>(), color = _sourceColor](float share) {
        image->SetColor(color.WithAlpha(color.a * share));
    };
    const auto retire = [this, ghost] {
        std::erase(_tempStack, ghost);
        if (ghost) _timeStack->Add(*ghost);
    };
    // A reused ghost ended its last fade at zero alpha, so its colour is restored before the tween
    // takes over at 0.7.
    fade(1);
    SimpleTween::Value(ghost, 0.7f, 0.f, maxLifeTime)
        .SetEase(EaseAnim::EaseOutCubic)
        .SetOnUpdate(Bind(ghost, fade))
        .AddCompleteCallBack(Bind(this, retire));
}

SceneObject& SpriteTrail::NewGhost(Vec2 position) {
    SceneObject& ghost =
        Object().Parent()->AddChild(Node("ghost").With<Image>(_source->GetSprite()).At(Anchor::Center));
    // Taking the object's own index puts the ghost directly before it among the siblings.
    ghost.SetSiblingIndex(Object().SiblingIndex());
    ghost.SetPivot(Object().Pivot());
    ghost.SetSize(Object().Size());
    ghost.SetScale(Object().Scale());
    ghost.SetWorldPosition(position);
    return ghost;
}

}  // namespace Solitaire::GameUtils
