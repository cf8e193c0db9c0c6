#pragma once

#include "engine/callback.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/routine.h"

namespace Solitaire {

class Painter;
class SceneObject;

/// A piece of behaviour or looks, owned by a scene object. The steps below are called by the engine, and only once the
/// object has been active in a scene; do not use `Object()` in a constructor.
class Component : public Referable {
public:
    virtual ~Component() = default;

    /// Once, when the object first becomes active. Everything that starts with it has been built by then.
    virtual void OnCreate() {}
    virtual void OnEnabled() {}
    /// Once, after the `OnCreate` and `OnEnabled` of everything that starts with it, and before it is first drawn.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnEveryFrame() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}
    virtual void OnFocusChange(bool /*hasFocus*/) {}
    virtual void OnPauseChange(bool /*paused*/) {}

    /// Shows what the component and its object hold. It is called again only once `InvalidatePaint` has been, here or
    /// below, or the object's place has changed: a look that follows anything else must call that itself.
    virtual void Draw(Painter& /*painter*/) const {}
    /// The room that a layout group should give the object.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    /// Places the object's children, after its size or their wishes have changed.
    virtual void Arrange() {}

    SceneObject& Object() const { return *_object; }

    /// A disabled component gets no steps and draws nothing; its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _live; }

    /// Among components that start together, lower numbers start first, and equal ones in the order of the tree.
    void SetStartOrder(int order) { _startOrder = order; }

    /// Removes this component alone, at the end of the frame. It gets no further frame steps.
    void Destroy();

    /// Runs `routine` up to its first wait at once. It ends when the object is, or becomes, inactive or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();
    /// Routines that do nothing but call `action` later.
    RoutineHandle Invoke(float delay, Action action);
    RoutineHandle InvokeRepeating(float firstDelay, float period, Action action);

protected:
    /// To be called when what `Draw` shows, or what `PreferredWidth` or `PreferredHeight` return, has changed.
    void InvalidatePaint() const;
    void InvalidateLayout() const;

    /// Stores a field that `Draw` reads; returns whether it changed.
    template <class T>
    bool SetAndRepaint(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        InvalidatePaint();
        return true;
    }

private:
    friend class Lifecycle;
    friend class SceneObject;

    SceneObject* _object = nullptr;
    int _startOrder = 0;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _doomed = false;
    bool _hasRoutines = false;
    /// Whether the class overrides `OnEveryFrame` or `OnFixedStep`; the others cost nothing per frame.
    bool _ticks = false;
};

}  // namespace Solitaire
