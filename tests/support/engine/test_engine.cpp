/*
 * Drives an engine over fakes in simulated frames. Time passes only in `Frames`; the gestures feed
 * the input and then run frames so that the engine can respond. `Pull` leaves the pointer down, so
 * a `Release` has to follow it.
 */
#include "support/engine/test_engine.h"

#include <cmath>

namespace Solitaire::Testing {

void TestEngine::Frames(int count, float secondsEach) {
    for (int i = 0; i < count; ++i) {
        // The clock moves before the step, so that code reading it during the step sees the new
        // time. A frame of 1/60 s adds 16667 µs.
        clock.now += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(secondsEach));
        engine.Step(secondsEach);
        engine.Draw();
    }
}

void TestEngine::Wait(float seconds) {
    // Rounds to whole frames: 0.5 s makes 30, and less than half a frame makes none.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

void TestEngine::Tap(Vec2 point) {
    LetSettle(point);
    engine.GetInput().PointerDown(point);
    Frame();
    Release(point);
}

void TestEngine::LetSettle(Vec2 point) {
    const auto settling = [&] {
        const SceneObject* object = engine.GetInput().ObjectAt(point);
        const auto* target = object ? object->Get<InputTarget>() : nullptr;
        return target && Input::IsListening(*target) && !Input::IsSteady(*target);
    };
    // Bounded, for a target that would be shown anew again and again.
    for (int frame = 0; frame < 120 && settling(); ++frame) Frame();
}

void TestEngine::Pull(Vec2 from, Vec2 to) {
    engine.GetInput().PointerDown(from);
    for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) {
        engine.GetInput().PointerMove(from + (to - from) * share);
        Frame();
    }
}

void TestEngine::Release(Vec2 point) {
    engine.GetInput().PointerUp(point);
    Frame();
}

void TestEngine::Press(Key key) {
    engine.GetInput().KeyDown(key);
    Frame();
}

void TestEngine::Type(std::string text) {
    engine.GetInput().TextTyped(std::move(text));
    Frame();
}

std::vector<std::string> TestEngine::Lines() {
    // Draws without a step, so that changes since the last frame show while no time passes.
    engine.Draw();
    std::vector<std::string> lines;
    for (const DrawCommand& command : engine.Shown()) {
        if (const auto* text = std::get_if<TextShape>(&command.shape)) lines.push_back(text->line);
    }
    return lines;
}

}  // namespace Solitaire::Testing
