/*
 * Runs coroutines across frames. Start runs a routine at once up to its first wait; each wait
 * records in Suspend what it waits for, and the two resume passes continue those that are due.
 * Stopping or finishing only sets a flag, and Sweep later frees the coroutine.
 */
#include "engine/routine.h"

#include <algorithm>
#include <limits>

#include "engine/engine.h"

namespace Solitaire {

struct RunningRoutine {
    RunningRoutine(Component& component, Routine started)
        : owner(&component), routine(std::move(started)), resumeAt(routine._handle) {
        // The coroutine keeps this address, so a RunningRoutine must not move; the scheduler holds
        // it by shared pointer.
        routine._handle.promise().running = this;
    }

    void Resume() {
        resumeAt.resume();
        // An inner routine that finishes passes control to its caller, so only the outermost
        // handle tells whether all is done.
        if (routine._handle.done()) ended = true;
    }

    const Component* owner;
    Routine routine;
    /// The innermost of the routines that await one another.
    std::coroutine_handle<> resumeAt;
    Wait::Kind waitingFor = Wait::Kind::NextFrame;
    long waitingSinceFrame = 0;
    double due = 0;
    bool ended = false;
};

void Wait::Suspend(RunningRoutine& running, std::coroutine_handle<> routine) const {
    // If a wait due at 1.0 is noticed at 1.01, a following wait of a second is due at 2.0, not
    // 2.01. The maximum limits this credit to one frame's length.
    const Engine& engine = Engine::Current();
    // Counting from when the last wait was due, not from the frame that noticed it, keeps a ticking clock true.
    const double start =
        running.waitingFor == Kind::Seconds ? std::max(running.due, engine.Time() - engine.DeltaTime()) : engine.Time();
    running.resumeAt = routine;
    running.waitingFor = kind;
    running.waitingSinceFrame = engine.FrameCount();
    running.due = start + seconds;
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->ended = true;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
    _routines.push_back(running);
    // Set before the first run, so under an inactive owner the routine still runs to its first
    // wait but is never resumed.
    running->ended = !owner.Object().IsActiveInScene();
    running->Resume();
    return RoutineHandle(running);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (const auto& running : _routines) {
        if (running->owner == &owner) running->ended = true;
    }
}

void RoutineScheduler::ResumeDue() {
    // Absorbs the rounding of frame lengths, so that sixty frames of a sixtieth make a second.
    constexpr double kTolerance = 1e-4;
    const Engine& engine = Engine::Current();
    // Resumed code may start routines and so grow the list. Indices survive that where iterators
    // would not, and the count taken beforehand leaves out the new ones, which Start has already
    // run.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        if (running.ended || running.waitingFor == Wait::Kind::EndOfFrame) continue;
        if (running.waitingSinceFrame < engine.FrameCount() && running.due <= engine.Time() + kTolerance) {
            running.Resume();
        }
    }
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    // Each routine gets one turn, so one that waits for the end of the frame again continues in
    // the next frame.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        if (!running.ended && running.waitingFor == Wait::Kind::EndOfFrame) running.Resume();
    }
}

double RoutineScheduler::NextDue(double now) const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& running : _routines) {
        if (running->ended) continue;
        due = std::min(due, running->waitingFor == Wait::Kind::Seconds ? std::max(running->due, now) : now);
    }
    return due;
}

void RoutineScheduler::Sweep() {
    std::erase_if(_routines, [](const auto& running) { return running->ended; });
}

}  // namespace Solitaire
