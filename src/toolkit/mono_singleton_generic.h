#pragma once

#include "engine/component.h"
#include "engine/log.h"

/// Base of a component that is reached from anywhere, as in `class MatchPlayer : public
/// MonoSingletonGeneric<MatchPlayer>`. It keeps nothing alive; `DontDestroyObj` does that.
template <class T>
class MonoSingletonGeneric : public Solitaire::Component {
public:
    /// Null before the first `T` has been created, and again once it has been destroyed.
    static T* Instance() { return _instance.Get(); }

    /// Overrides call this first. A second instance removes itself at the end of the frame, and leaves its object.
    void OnCreate() override {
        if (_instance) {
            Solitaire::Log::Info("Someone Trying to create another instance");
            Destroy();
        } else {
            _instance = static_cast<T*>(this);
        }
    }

private:
    static inline Solitaire::Ref<T> _instance;
};
