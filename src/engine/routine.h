#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/ref.h"

namespace Solitaire {

class Component;
struct RunningRoutine;

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { Seconds, NextFrame, EndOfFrame };

    Kind kind = Kind::NextFrame;
    float seconds = 0;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        Suspend(*routine.promise().running, routine);
    }
    void await_resume() const {}

private:
    void Suspend(RunningRoutine& running, std::coroutine_handle<> routine) const;
};

/// Game time, and at least a frame. Waits in a row do not drift, so 300 waits of a second take five minutes.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
/// After this frame's layout; from there, after the next frame's.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A timed routine: a coroutine that does nothing until `Component::StartRoutine` or another routine's `co_await`
/// runs it. Take parameters by value, and do not make a capturing lambda a routine. g++ 12 destroys twice an aggregate
/// or a capturing lambda made inside a `co_await` expression, so put such an argument in a named local first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> routine) const noexcept {
                return routine.promise().caller;
            }
        };

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() const { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const {
        _handle.promise().running = caller.promise().running;
        _handle.promise().caller = caller;
        return _handle;
    }
    void await_resume() const {}

private:
    friend class RoutineScheduler;
    friend struct RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine; safe to keep after it has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that is stopped from inside itself runs on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _routine;
};

/// The engine's list of running routines.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAllOf(const Component& owner);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    /// The game time at which the first of the waiting routines is due; `now` if one waits for a frame, and infinity
    /// if none waits.
    double NextDue(double now) const;
    /// Frees the routines that have ended; only while none is running.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningRoutine>> _routines;
};

}  // namespace Solitaire
