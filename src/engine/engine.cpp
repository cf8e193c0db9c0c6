/*
 * Runs the frame loop: Step advances time, input, host services, components and routines in a
 * fixed order, and Draw paints the stage and presents it if the picture has changed. One engine at
 * a time is registered as current, and Host and GameTime reach it through Engine::Current. Paint
 * compares the new command list with the shown one, so a frame that looks the same costs no
 * presentation. Quit, focus and pause requests are passed on to listeners and live components.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <sstream>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

#include "engine/game_time.h"
#include "engine/host/device.h"
#include "engine/host/http_client.h"
#include "engine/host/renderer.h"
#include "engine/painter.h"

namespace Solitaire {
namespace {

Engine* currentEngine = nullptr;

#ifndef NDEBUG
std::string PathOf(const SceneObject& object) {
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// What was taken again from the last painting must be what painting the stage afresh gives: where it is not, a change
/// has failed to mark its object.
void CheckRepaint(const SceneObject& stage, const DrawList& repainted) {
    DrawList afresh;
    Painter::Paint(stage, afresh);
    if (repainted == afresh) return;
    std::vector<const Component*> authors;
    afresh.clear();
    // Painted once more with the authors recorded, which is needed only for naming the component
    // in the report.
    Painter::Paint(stage, afresh, &authors);
    // If one list is merely the start of the other, the index is the length of the shorter one,
    // and the report says "nothing" for the list that has ended.
    const auto index = static_cast<std::size_t>(
        std::mismatch(repainted.begin(), repainted.end(), afresh.begin(), afresh.end()).first - repainted.begin());
    std::ostringstream report;
    report << "A repainted frame differs from one painted afresh at command " << index << ", which ";
    if (index < authors.size()) {
        const Component& author = *authors[index];
        int status = 0;
        char* type = abi::__cxa_demangle(typeid(author).name(), nullptr, nullptr, &status);
        report << (type ? type : typeid(author).name()) << " of " << PathOf(author.Object());
        // The demangled name is allocated with malloc, so it has to be freed; on failure it is
        // null, and the raw type name is reported.
        std::free(type);
    } else {
        report << "nothing";
    }
    report << " paints afresh.";
    for (const auto& [name, list] : {std::pair{"repainted", &repainted}, std::pair{"afresh", &std::as_const(afresh)}}) {
        report << "\n  " << name << ": ";
        if (index < list->size()) {
            PrintTo((*list)[index], &report);
        } else {
            report << "nothing";
        }
    }
    std::cerr << report.str() << std::endl;
    std::abort();
}
#endif

}  // namespace

Engine::Registration::Registration(Engine& engine) {
    // A second engine beside a living one ends the program, since Current could then no longer
    // tell which is meant.
    if (currentEngine) std::terminate();
    currentEngine = &engine;
}

Engine::Registration::~Registration() {
    currentEngine = nullptr;
}

Engine& Engine::Current() {
    if (!currentEngine) AbortOnAbsentRef();
    return *currentEngine;
}

Engine::Engine(const HostServices& host) : _host(host) {
    _stage.SetSize(kScreenSize);
    Lifecycle::StartAsRoot(_stage);
    for (const auto& layer : _stage.Children()) _lifecycle.Refresh(*layer);
}

Engine::~Engine() {
    _stage.DestroyChildren();
    // No further Step will come to clear away what is doomed, so it is done here.
    _lifecycle.DestroyDoomed();
}

void Engine::Step(float seconds) {
    ++_frameCount;
    _deltaTime = seconds;
    _time += seconds;
    _dueBy = std::numeric_limits<double>::infinity();

    _scenes.RunPendingLoads();
    _input.Dispatch();
    _host.http.Poll();
    _host.device.Poll();
    _lifecycle.RunFirstFrames();
    // Time left over is carried to the next frame. If the fixed step were 0.02, a frame of 0.05
    // seconds would tick twice and keep 0.01. A short frame may not tick at all, and a long one
    // ticks several times.
    for (_unsteppedTime += seconds; _unsteppedTime >= kFixedStep; _unsteppedTime -= kFixedStep) {
        _lifecycle.Tick(&Component::OnFixedStep);
    }
    _lifecycle.Tick(&Component::OnEveryFrame);
    _lifecycle.routines.ResumeDue();
    // What has been activated since must not be drawn half set up.
    _lifecycle.RunFirstFrames();
    _stage.UpdateLayout();
    // Routines waiting for the end of the frame resume after the layout, so they see places
    // already settled, and before the doomed are destroyed.
    _lifecycle.routines.ResumeAtEndOfFrame();
    _lifecycle.DestroyDoomed();
}

void Engine::Paint() {
    if (!_paintDirty) return;
    _stage.UpdateLayout();
    // Cleared after the layout, so that a mark made by the layout itself is covered by this
    // painting and does not cause another.
    _paintDirty = false;
    _painting.clear();
    // _shown still holds the previous painting here, from which unchanged commands can be taken
    // again; the swap below must therefore wait until this is done.
    Painter::Repaint(_stage, _painting, _shown, ++_paintings);
#ifndef NDEBUG
    CheckRepaint(_stage, _painting);
#endif
    if (_painting == _shown) return;
    std::swap(_painting, _shown);
    _unpresented = true;
}

bool Engine::Draw() {
    Paint();
    // The exchange clears the flag, so each changed painting is presented once, and the result
    // tells whether anything was.
    if (!std::exchange(_unpresented, false)) return false;
    _host.renderer.Present(_shown);
    return true;
}

void Engine::Quit(QuitRequest request) {
    if (_quitRequested) return;
    // Listeners may hold up an Asked request once. If they do, _quitHeld is set and the engine
    // runs on; the next Asked request finds it set, clears it and quits whatever they answer. Any
    // other kind of request quits at once, though onQuit is still called.
    const bool mayAsk = request == QuitRequest::Asked && !std::exchange(_quitHeld, false);
    bool held = false;
    onQuit(mayAsk, held);
    _quitHeld = mayAsk && held;
    _quitRequested = !_quitHeld;
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    // The pointer is cancelled before the components hear of the change, so their handlers run
    // with no press still under way.
    if (!focused) _input.CancelPointer();
    Broadcast(&Component::OnFocusChange, focused);
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    if (paused) _input.CancelPointer();
    Broadcast(&Component::OnPauseChange, paused);
}

void Engine::Broadcast(void (Component::*step)(bool), bool value) {
    for (Component* component : _stage.GetAllInChildren<Component>()) {
        // Checked just before each call, because an earlier handler may have disabled this
        // component.
        if (component->IsActiveAndEnabled()) (component->*step)(value);
    }
}

const HostServices& Host() {
    return Engine::Current().Services();
}

double GameTime::Now() {
    return Engine::Current().Time();
}

float GameTime::Delta() {
    return Engine::Current().DeltaTime();
}

}  // namespace Solitaire
