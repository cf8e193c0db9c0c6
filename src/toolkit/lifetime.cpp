#include "toolkit/lifetime.h"

#include "engine/engine.h"
#include "toolkit/tweens/tween_ext.h"

namespace Solitaire::GameUtils {

void DontDestroyObj::OnCreate() {
    Engine::Current().Scenes().KeepAlive(Object());
}

void DelayDestroy::OnCreate() {
    if (time <= 0) return Object().Destroy();
    // Not a routine, which would end when the object is hidden, and not the object's own tween, which others cancel.
    TweenExt::DelayAction(nullptr, time, Bind(Object(), &SceneObject::Destroy));
}

}  // namespace Solitaire::GameUtils
