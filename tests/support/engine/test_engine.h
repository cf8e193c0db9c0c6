#pragma once

#include "engine/engine.h"
#include "engine/host/random.h"
#include "support/engine/fake_host.h"
#include "support/engine/log_capture.h"

namespace Solitaire::Testing {

/// An engine over fakes, with an empty scene and a simulated clock. Fixtures may derive from it.
struct TestEngine {
    static constexpr float kFrame = 1.f / 60;

    /// Puts an object into the scene, which creates and enables it; its first frame is the next.
    SceneObject& Show(const Node& node) { return engine.Scenes().ActiveRoot().AddChild(node); }

    /// A new object with that one component.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        const Node node;
        T& component = node.Add<T>(std::forward<Args>(args)...);
        Show(node);
        return component;
    }

    void Frames(int count, float secondsEach = kFrame);
    void Frame() { Frames(1); }
    void Wait(float seconds);

    /// As a player does it: what lies at the point is given the moment that a control needs to settle once shown.
    void Tap(Vec2 point);
    void Tap(const SceneObject& object) { Tap(object.WorldRect().Center()); }
    /// Runs frames until what lies at the point has settled.
    void LetSettle(Vec2 point);
    /// Presses and moves over a few frames, without letting go.
    void Pull(Vec2 from, Vec2 to);
    void Release(Vec2 point);
    void Press(Key key);
    void Type(std::string text);
    /// The lines of text on screen.
    std::vector<std::string> Lines();

    LogCapture log;
    FakeAssets assets;
    FakeAudio audio;
    FakeClock clock;
    FakeCrypto crypto;
    FakeDevice device;
    FakeHttp http;
    FakeLocation location;
    Random random{1};
    FakeRenderer renderer;
    MemorySettings settings;
    Engine engine{{assets, audio, clock, crypto, device, http, location, random, renderer, settings}};
};

}  // namespace Solitaire::Testing
