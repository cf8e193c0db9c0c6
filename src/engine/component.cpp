/*
 * Connects a component with the running engine: its enabling, destruction and routines go through
 * the engine's lifecycle, its paint and layout requests through its scene object. Invoke and
 * InvokeRepeating are routines themselves, so whatever ends the component's routines cancels them
 * too.
 */
#include "engine/component.h"

#include "engine/engine.h"

namespace Solitaire {
namespace {

Routine CallOnce(float delay, Action action) {
    co_await Seconds(delay);
    action();
}

Routine CallRepeatedly(float firstDelay, float period, Action action) {
    // A first delay of 2 and a period of 5 give calls after about 2, 7 and 12 seconds. The loop
    // has no end of its own.
    for (float delay = firstDelay;; delay = period) {
        co_await Seconds(delay);
        action();
    }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    InvalidatePaint();
    // Until the component has been created, only the flag is kept.
    if (_created) Engine::Current()._lifecycle.Refresh(*this);
}

void Component::Destroy() {
    Engine::Current()._lifecycle.Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    _hasRoutines = true;
    return Engine::Current()._lifecycle.routines.Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    // The flag says that a routine was started since the last call, not that one still runs; it
    // spares the lookup for components that never used any.
    if (std::exchange(_hasRoutines, false)) Engine::Current()._lifecycle.routines.StopAllOf(*this);
}

RoutineHandle Component::Invoke(float delay, Action action) {
    return StartRoutine(CallOnce(delay, std::move(action)));
}

RoutineHandle Component::InvokeRepeating(float firstDelay, float period, Action action) {
    return StartRoutine(CallRepeatedly(firstDelay, period, std::move(action)));
}

void Component::InvalidatePaint() const {
    if (_object) _object->InvalidatePaint();
}

void Component::InvalidateLayout() const {
    if (_object) _object->InvalidateLayout();
}

}  // namespace Solitaire
