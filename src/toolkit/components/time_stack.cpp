/*
 * Works as a queue: Add appends at the back, while GetAtPos and Tick take from the front. Each
 * addition restarts one clock shared by all the spares.
 */
#include "toolkit/components/time_stack.h"

#include <algorithm>

#include "engine/game_time.h"

namespace Solitaire::GameUtils {

void TimeStack::Add(SceneObject& g) {
    // A second entry would let the same object be handed out twice. A repeated Add does not
    // restart the clock either.
    if (std::ranges::find(_todel, &g, &Ref<SceneObject>::Get) != _todel.end()) return;
    _todel.emplace_back(g);
    _lastTime = GameTime::Now();
}

SceneObject* TimeStack::GetAtPos(Vec2 pos) {
    SceneObject* oldest = TakeOldest();
    if (oldest) oldest->SetWorldPosition(pos);
    return oldest;
}

void TimeStack::Tick() {
    if (!_source || GameTime::Now() - _lastTime <= _saveTime) return;
    if (SceneObject* oldest = TakeOldest()) _destroy(*oldest);
}

SceneObject* TimeStack::TakeOldest() {
    if (_todel.empty()) return nullptr;
    SceneObject* oldest = _todel.front().Get();
    _todel.erase(_todel.begin());
    return oldest;
}

}  // namespace Solitaire::GameUtils
