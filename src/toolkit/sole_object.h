#pragma once

#include "engine/scene_object.h"

namespace Solitaire::GameUtils {

/// Base of a manager that has an object to itself. Unlike a `MonoSingletonGeneric`, a second one silently takes its
/// whole object with it.
template <class T>
class SoleObject : public Component {
public:
    /// Null while there is none.
    static T* Instance() { return _instance.Get(); }

    void OnCreate() override {
        if (_instance) {
            Object().Destroy();
        } else {
            _instance = static_cast<T*>(this);
        }
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Solitaire::GameUtils
