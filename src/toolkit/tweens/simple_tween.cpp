/*
 * Keeps the tweens in the list of one host component and steps them each frame. Every way of
 * starting one ends in `Start`, which takes a free object from the list or appends a new one, and
 * hands it back for the setters to fill in. `OnEveryFrame` steps the list, tells the engine when
 * it is next needed and trims spare objects. The static `Cancel` overloads differ only in which
 * tweens they match and which last value they ask for.
 */
#include "toolkit/tweens/simple_tween.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_time.h"

namespace Solitaire::GameUtils {
namespace {

using SimpleTweenObject = SimpleTween::SimpleTweenObject;
using STT = SimpleTweenObject::STT;

/// Beyond this many, free objects are let go, one a frame.
constexpr std::size_t kKeptObjects = 50;

Ref<SimpleTween> host;
// Raised before use, so the first tween gets 2 and an id of 0 can stand for no tween.
int lastID = 1;

}  // namespace

SimpleTween* SimpleTween::Instance() {
    return host.Get();
}

SimpleTweenObject& SimpleTween::Start(STT kind, Ref<SceneObject> owner, Vec3 start, Vec3 end, float time) {
    if (!host) host = Engine::Current().Scenes().KeptRoot().AddChild(Node("SimpleTween")).Add<SimpleTween>();

    auto& objects = host->_tweenObjects;
    const auto free = std::ranges::find_if(objects, &SimpleTweenObject::IsFree);
    SimpleTweenObject& tween =
        free != objects.end() ? **free : *objects.emplace_back(std::make_unique<SimpleTweenObject>());
    // A reused object still holds the callbacks, delay and flags of its last tween, `_isFree`
    // among them, so it is wiped before it is filled.
    tween = {};
    tween._owner = std::move(owner);
    tween._id = ++lastID;
    tween._stt = kind;
    tween._start = tween._current = start;
    tween._end = end;
    tween._tweenTime = time;
    return tween;
}

SimpleTweenObject& SimpleTween::Value(Ref<SceneObject> gO, float start, float end, float time) {
    return Start(STT::FloatTween, std::move(gO), Vec3(start), Vec3(end), time);
}

SimpleTweenObject& SimpleTween::Value(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time) {
    return Start(STT::Vector3Tween, std::move(gO), startPosition, endPosition, time);
}

SimpleTweenObject& SimpleTween::Value(Ref<SceneObject> gO, Vec2 startPosition, Vec2 endPosition, float time) {
    return Value(std::move(gO), Vec3(startPosition, 0), Vec3(endPosition, 0), time);
}

SimpleTweenObject& SimpleTween::Move(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time) {
    return Start(STT::Vector3TweenMove, std::move(gO), startPosition, endPosition, time);
}

SimpleTweenObject& SimpleTween::Move(Ref<SceneObject> gO, Vec2 startPosition, Vec2 endPosition, float time) {
    return Move(std::move(gO), Vec3(startPosition, 0), Vec3(endPosition, 0), time);
}

template <class Match, class Ending>
void SimpleTween::CancelWhere(Match match, bool onComplete, Ending ending) {
    if (!host) return;
    // With their ids, so that a tween which a callback starts in one of these objects is spared.
    std::vector<std::pair<SimpleTweenObject*, int>> matches;
    // Matches are gathered before any is cancelled: a callback may start a tween, and an append
    // would invalidate a loop over the list.
    for (const auto& tween : host->_tweenObjects) {
        if (!tween->_isFree && match(*tween)) matches.emplace_back(tween.get(), tween->_id);
    }
    for (const auto& [tween, id] : matches) {
        if (tween->IsStill(id)) tween->Cancel(onComplete, ending);
    }
}

void SimpleTween::Cancel(Ref<SceneObject> gO, bool OnComplete, CancelCondition cancelCondition) {
    // A null owner matches nothing, so ownerless tweens have to be cancelled by id or by
    // `ForceCancelAll`.
    CancelWhere([&](const auto& tween) { return gO && tween._owner == gO; }, OnComplete, cancelCondition);
}

void SimpleTween::Cancel(Ref<SceneObject> gO, bool OnComplete, float val) {
    CancelWhere([&](const auto& tween) { return gO && tween._owner == gO; }, OnComplete, val);
}

void SimpleTween::Cancel(Ref<SceneObject> gO, bool OnComplete, Vec3 val) {
    CancelWhere([&](const auto& tween) { return gO && tween._owner == gO; }, OnComplete, val);
}

void SimpleTween::Cancel(int id, bool OnComplete, CancelCondition cancelCondition) {
    CancelWhere([id](const auto& tween) { return tween._id == id; }, OnComplete, cancelCondition);
}

void SimpleTween::ForceCancelAll() {
    CancelWhere([](const auto&) { return true; }, false, CancelCondition::AsIs);
}

void SimpleTween::Remove(int id) {
    if (!host) return;
    for (const auto& tween : host->_tweenObjects) {
        if (tween->_id == id) tween->_isFree = true;
    }
}

void SimpleTween::OnEveryFrame() {
    // Objects that callbacks append wait for the next frame.
    const std::size_t length = _tweenObjects.size();
    // By index, as a callback may append and so move the list's storage.
    for (std::size_t i = 0; i < length; ++i) _tweenObjects[i]->Step(GameTime::Delta());
    Engine& engine = Engine::Current();
    // A running tween is due at once, a waiting one when its delay runs out. The delay can dip
    // below 0, as 0.01 less a frame of 0.02 does, hence the floor.
    for (const auto& tween : _tweenObjects) {
        if (!tween->IsFree()) engine.DueBy(engine.Time() + std::max(tween->Delay(), 0.f));
    }

    if (length <= kKeptObjects) return;
    const auto lastFree =
        std::find_if(_tweenObjects.rbegin(), _tweenObjects.rend(), [](const auto& tween) { return tween->IsFree(); });
    // `base()` points one past the object found, hence `prev`. With 53 objects, all free, three
    // frames bring the list down to 50.
    if (lastFree != _tweenObjects.rend()) _tweenObjects.erase(std::prev(lastFree.base()));
}

}  // namespace Solitaire::GameUtils
