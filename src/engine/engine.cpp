#include "engine/engine.h"

#include <cassert>
#include <limits>

#include "engine/game_time.h"
#include "engine/host/http_client.h"
#include "engine/host/renderer.h"
#include "engine/painter.h"

namespace Solitaire {
namespace {

Engine* currentEngine = nullptr;

}  // namespace

Engine::Registration::Registration(Engine& engine) {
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
    _lifecycle.RunFirstFrames();
    for (_unsteppedTime += seconds; _unsteppedTime >= kFixedStep; _unsteppedTime -= kFixedStep) {
        _lifecycle.Tick(&Component::OnFixedStep);
    }
    _lifecycle.Tick(&Component::OnEveryFrame);
    _lifecycle.routines.ResumeDue();
    // What has been activated since must not be drawn half set up.
    _lifecycle.RunFirstFrames();
    _stage.UpdateLayout();
    _lifecycle.routines.ResumeAtEndOfFrame();
    _lifecycle.DestroyDoomed();
}

bool Engine::Draw() {
    if (!_paintDirty) return false;
    _stage.UpdateLayout();
    _paintDirty = false;
    _painting.clear();
    Painter::Repaint(_stage, _painting, _shown, ++_paintings);
#ifndef NDEBUG
    // What was taken again must be what painting it afresh gives.
    DrawList afresh;
    Painter::Paint(_stage, afresh);
    assert(_painting == afresh);
#endif
    if (_painting == _shown) return false;
    std::swap(_painting, _shown);
    _host.renderer.Present(_shown);
    return true;
}

void Engine::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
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
