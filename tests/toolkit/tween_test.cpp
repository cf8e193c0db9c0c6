/*
 * Runs tweens, a counter built on them, easing curves and rounding helpers against exact figures.
 * The fixture's tween goes from 10 to 20 and records its values and completions, while frames of
 * fixed length move it on, so the recorded list tells just what was reported and when. Many tests
 * cancel, remove or start tweens from inside a callback, where the tween being processed and the
 * one just started must not be mixed up.
 */
#include <array>

#include <gmock/gmock.h>

#include "support/engine/test_engine.h"
#include "toolkit/tweens/math_zr.h"
#include "toolkit/tweens/simple_tween.h"
#include "toolkit/tweens/tween_ext.h"
#include "toolkit/tweens/tween_value.h"

namespace Solitaire::GameUtils {
namespace {

using ::testing::ElementsAre;
using enum EaseAnim;

struct TweenTest : ::testing::Test, Testing::TestEngine {
    /// From 10 to 20 in a second, noting what it reports.
    SimpleTween::SimpleTweenObject& Start() {
        // Linear, so quarter-second frames report 12.5, 15, 17.5 and 20.
        return SimpleTween::Value(owner, 10.f, 20.f, 1)
            .SetOnUpdate(Unowned([this](float value) { values.push_back(value); }))
            .AddCompleteCallBack(Unowned([this] { ++completions; }));
    }
    // A quarter is exact in binary, so the reported values can be compared without a tolerance.
    void Quarters(int count) { Frames(count, 0.25f); }

    Ref<SceneObject> owner = Show(Node());
    std::vector<float> values;
    int completions = 0;
};

TEST_F(TweenTest, WaitsOutItsDelayThenEndsExactlyAndOnce) {
    Start().SetDelay(0.3f);
    // The delay of 0.3 s uses up two frames, and the 0.2 s left over from the second is not
    // credited to the tween. Three values follow from the other three frames.
    Quarters(5);
    EXPECT_THAT(values, ElementsAre(12.5f, 15, 17.5f));
    // The first of these frames reports 20 and completes; the other two must add nothing.
    Quarters(3);
    EXPECT_THAT(values, ElementsAre(12.5f, 15, 17.5f, 20));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ADelayedTweenIsDueWhenItsDelayEndsAndThenInEveryFrame) {
    Start().SetDelay(2);
    Frame();
    EXPECT_NEAR(engine.NextDue() - engine.Time(), 2 - kFrame, 1e-4);
    // One frame of just the remaining length ends the delay. The next one makes the first step, 10
    // + 10 * kFrame.
    Frames(1, static_cast<float>(engine.NextDue() - engine.Time()));
    Frame();
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(10 + 10 * kFrame, 1e-3f)));
    // A running tween is due at once, so no frame is skipped while it moves.
    EXPECT_EQ(engine.NextDue(), engine.Time());
}

TEST_F(TweenTest, ACycleRepeatsWithoutItsDelay) {
    Start().SetDelay(0.5f).SetCycled();
    // The first frame covers the delay and the other four make two rounds of 15 and 20. Were the
    // delay repeated, one of the four would report nothing.
    Frames(5, 0.5f);
    EXPECT_THAT(values, ElementsAre(15, 20, 15, 20));
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, CancellingReportsALastValueAndAnOldIdNamesNothing) {
    const int id = Start().ID();
    // Reports the end value, 20, but runs no completion because the second argument is false.
    SimpleTween::Cancel(id, false, SimpleTween::CancelCondition::SetEndValue);
    Start();
    // The id belongs to the cancelled tween. The one started since must not answer to it, even if
    // it took over the same slot.
    SimpleTween::Cancel(id, true);
    EXPECT_EQ(completions, 0);
    // Reports the given 7 as the last value and, with true, runs the completion.
    SimpleTween::Cancel(owner, true, 7.f);
    // Long enough for a surviving tween to finish, which would show up as more values.
    Quarters(4);
    EXPECT_THAT(values, ElementsAre(20, 7));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CancellingAllOrRemovingRunsNoCompletion) {
    Start();
    // The second tween is removed before its first step, so it never reports; the single 12.5
    // after a quarter comes from the first.
    SimpleTween::Remove(Start().ID());
    Quarters(1);
    SimpleTween::ForceCancelAll();
    Quarters(4);
    EXPECT_THAT(values, ElementsAre(12.5f, 12.5f)) << "only the first, and its last value once more";
    EXPECT_EQ(completions, 0);

    Start();
    Quarters(2);
    SimpleTween::Cancel(owner, true, SimpleTween::CancelCondition::SetStartValue);
    EXPECT_EQ(values.back(), 10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AColourWaitsThenBlendsEveryChannel) {
    std::vector<Color> colors;
    TweenExt::TweenColor(owner, {0, 0, 0, 0}, {1, 0.5f, 0, 1}, 1, 0.5f,
                         Unowned([&](Color color) { colors.push_back(color); }), Unowned([this] { ++completions; }));
    // The first frame uses up the delay of 0.5 s and the second goes half the way, alpha included.
    Frames(2, 0.5f);
    ASSERT_EQ(colors.size(), 1u);
    EXPECT_EQ(colors[0], (Color{0.5f, 0.25f, 0, 0.5f}));
    Frames(1, 0.5f);
    EXPECT_EQ(colors.back(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACallbackThatCancelsItsTweenKeepsTheOneItStarts) {
    const auto restart = [this] {
        // Cancels by owner from within a callback of that owner's tween, then starts another for
        // the same owner. The engine must not go on to treat the new tween as the one it was
        // processing.
        SimpleTween::Cancel(owner, false);
        Start();
    };
    TweenExt::DelayAction(owner, 0, Unowned(restart));
    // The first frame ends the delayed action, the other four run the tween it started.
    Quarters(5);
    EXPECT_EQ(completions, 1) << "from a completion";

    // Has no duration, so its first update is also its last. The flag starts as false and is
    // shared, so the restart happens once even if the update is reported again.
    SimpleTween::Value(owner, 0.f, 1.f, 0).SetOnUpdate(Unowned([restart, once = std::make_shared<bool>()](float) {
        if (!std::exchange(*once, true)) restart();
    }));
    Quarters(1);
    EXPECT_EQ(completions, 1) << "the new tween was completed in place of the old";
    Quarters(4);
    EXPECT_EQ(completions, 2) << "from the last update";
}

TEST_F(TweenTest, ACompletionThatCancelsItsOwnTweenRunsOnceAndStartsOne) {
    struct Case {
        const char* name;
        bool cycled;
        // A plain function pointer is enough because the cases capture nothing; the owner and the
        // id are passed in.
        void (*cancel)(Ref<SceneObject> owner, int id);
    };
    constexpr Case kCases[] = {
        {"by owner", false, [](Ref<SceneObject> owner, int) { SimpleTween::Cancel(owner, true); }},
        {"by id, at its start", false,
         [](Ref<SceneObject>, int id) { SimpleTween::Cancel(id, true, SimpleTween::CancelCondition::SetStartValue); }},
        {"a cycle, by id", true, [](Ref<SceneObject>, int id) { SimpleTween::Cancel(id, true); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        values.clear();
        completions = 0;
        int id = 0, followUps = 0;
        auto& tween = Start();
        id = tween.ID();
        // Asks for a cancel with completion while the completion is already running, which must
        // neither run it again nor report a further value, not even the start value in the second
        // case.
        tween.AddCompleteCallBack(Unowned([&] {
            c.cancel(owner, id);
            // Started from inside the completion, after the cancel, and without an owner; it has
            // to complete once like any other tween.
            SimpleTween::Value(nullptr, 0.f, 1.f, 0).AddCompleteCallBack(Unowned([&] { ++followUps; }));
        }));
        if (c.cycled) tween.SetCycled();
        // Two full durations, so a cycle that survived its cancel would report a second round.
        Quarters(8);
        EXPECT_THAT(values, ElementsAre(12.5f, 15, 17.5f, 20));
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(followUps, 1);
    }
}

TEST_F(TweenTest, ACallbackMayRemoveATweenOfTheSameStep) {
    struct Case {
        const char* name;
        bool fromCompletion;
        int removed;
        // How often each of the three tweens is expected to complete.
        std::array<int, 3> ends;
    };
    constexpr Case kCases[] = {
        {"itself, from its update", false, 0, {0, 1, 1}},
        {"itself, from its completion", true, 0, {1, 1, 1}},
        {"the next, from an update", false, 1, {1, 0, 1}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::array<int, 3> ids{}, ends{};
        // Looks the id up when it is called, by which time the loop below has filled in the three
        // ids.
        const auto remove = [&] { SimpleTween::Remove(ids[c.removed]); };
        for (int i = 0; i < 3; ++i) {
            // The counter is added ahead of the removal, so a tween that removes itself on
            // completion still counts as 1.
            auto& tween = SimpleTween::Value(owner, 0.f, 1.f, 0.5f).AddCompleteCallBack(Unowned([&, i] { ++ends[i]; }));
            ids[i] = tween.ID();
            // Only the first tween gets the removing callback; the others show whether a removal
            // disturbs its neighbours in the same step.
            if (i > 0) continue;
            if (c.fromCompletion)
                tween.AddCompleteCallBack(Unowned(remove));
            else
                tween.SetOnUpdate(Unowned([&](float) { remove(); }));
        }
        // 0.75 s for tweens of 0.5 s, so whatever was not removed has completed.
        Quarters(3);
        EXPECT_EQ(ends, c.ends);
    }
}

TEST_F(TweenTest, ACallbackNeverReachesADestroyedReceiver) {
    struct Receiver : Component {
        void Note() { ++calls; }
        int calls = 0;
    };
    // Lives on the owner and is destroyed with it, so the callbacks bound to it must be skipped
    // from then on.
    auto& receiver = owner->Add<Receiver>();
    bool reached = false;
    SimpleTween::Move(owner, Vec2(0), Vec2(100, 0), 1)
        .SetOnUpdate(Bind(receiver, [&](Vec3) { receiver.Note(); }))
        .AddCompleteCallBack(Bind(receiver, [&] { reached = true; }))
        .AddCompleteCallBack(Unowned([this] { ++completions; }));
    Quarters(1);
    EXPECT_EQ(owner->WorldPosition(), Vec2(25, 0));
    EXPECT_EQ(receiver.calls, 1);

    owner->Destroy();
    Quarters(4);
    EXPECT_FALSE(reached);
    // The completion that is bound to no receiver still runs, at the tween's normal end.
    EXPECT_EQ(completions, 1) << "the tween itself outlives its owner";
}

TEST_F(TweenTest, ABurstOfTweensIsTrimmedBack) {
    for (int i = 0; i < 60; ++i) Start();
    Quarters(3);
    // After 0.75 s the 60 tweens are still running, each with an object of its own. Once they are
    // over the store shrinks to 50 and stays no larger.
    EXPECT_EQ(SimpleTween::Instance()->TweenObjectCount(), 60u);
    Quarters(20);
    EXPECT_EQ(SimpleTween::Instance()->TweenObjectCount(), 50u);
    EXPECT_EQ(completions, 60);
}

TEST_F(TweenTest, ACounterKeepsToItsTimeBoundsAndStopsWithItself) {
    int shown = 0;
    auto counter = std::make_unique<TweenIntValue>(owner, 500, 0.5f, 2, true, Unowned([&](int n) { shown = n; }));
    counter->Tween(300, 100);
    // Below the initial 500, and shown at once without a frame in between.
    EXPECT_EQ(shown, 300);
    counter->Tween(800, 100);
    Quarters(4);
    // At 100 a second the way from 300 to 800 would take 5 s. The upper bound makes it 2 s, so
    // after one second half of the 500 is added.
    EXPECT_EQ(shown, 550);

    // A float near two billion moves in steps of 128 and cannot hold the final 1, so the last
    // value must come from the integer target.
    counter->Tween(2'000'000'001, 100);
    Quarters(8);
    EXPECT_EQ(shown, 2'000'000'001);

    counter->Tween(2'000'001'000, 100);
    // Destroying the counter stops its tween: nothing more is reported, although the new target
    // was 999 away.
    counter.reset();
    Quarters(8);
    EXPECT_EQ(shown, 2'000'000'001);
}

TEST(EaseTest, CurvesHaveTheirKnownValues) {
    struct Case {
        EaseAnim curve;
        float atQuarter, atThreeQuarters;
    };
    // Figures are rounded to four places, hence the tolerance of 1e-4. The last entry shows that a
    // curve number without a formula of its own is treated as linear.
    constexpr Case kCases[] = {
        {EaseLinear, 0.25f, 0.75f},        {EaseInSine, 0.0761f, 0.6173f},      {EaseInOutSine, 0.1464f, 0.8536f},
        {EaseOutQuad, 0.4375f, 0.9375f},   {EaseOutCubic, 0.5781f, 0.9844f},    {EaseInOutQuart, 0.0313f, 0.9688f},
        {EaseInQuint, 0.001f, 0.2373f},    {EaseOutExpo, 0.8232f, 0.9945f},     {EaseInOutExpo, 0.0156f, 0.9844f},
        {EaseOutCirc, 0.6614f, 0.9682f},   {EaseInBack, -0.0641f, 0.1826f},     {EaseInOutBack, -0.0997f, 1.0997f},
        {EaseInElastic, 1.004f, 1.0013f},  {EaseOutElastic, -0.0013f, -0.004f}, {EaseInOutElastic, -0.0013f, 1.0013f},
        {EaseOutBounce, 0.4727f, 0.9727f}, {EaseInBounce, 0.0273f, 0.5273f},    {EaseInOutBounce, 0.1172f, 0.8828f},
        {EaseAnim{31}, 0.25f, 0.75f},
    };
    for (const Case& c : kCases) {
        EXPECT_NEAR(Ease(c.curve, 0.25f), c.atQuarter, 1e-4) << static_cast<int>(c.curve);
        EXPECT_NEAR(Ease(c.curve, 0.75f), c.atThreeQuarters, 1e-4) << static_cast<int>(c.curve);
    }
    EXPECT_EQ(Ease(EaseInOutElastic, 0.5f), 0.5f);
    EXPECT_EQ(Ease(EaseInElastic, 0), 0);
}

TEST(MathZrTest, RoundsHalvesToEvenAndMeasuresFullAngles) {
    // 2.5 becomes 2 and, below, 3.5 becomes 4: halves go to the even neighbour.
    EXPECT_EQ(MathZr::Lerp(0, 5, 0.5f), 2);
    EXPECT_EQ(MathZr::Lerp(0, 7, 0.5f), 4);
    // A share above 1 is clamped; without that the result would be 10.
    EXPECT_EQ(MathZr::Lerp(3, 7, 1.7f), 7);
    // The distance of four billion does not fit in a 32-bit int, so the blend must not be computed
    // in one.
    EXPECT_EQ(MathZr::Lerp(-2'000'000'000, 2'000'000'000, 0.5f), 0);
    // Angles run from 0 to 360, so this direction gives 315 and not -45. The zero vector has no
    // direction and gives 0.
    EXPECT_NEAR(MathZr::GetFullAngleOX({1, -1}), 315, 1e-3);
    EXPECT_EQ(MathZr::GetFullAngleOX({0, 0}), 0);
}

}  // namespace
}  // namespace Solitaire::GameUtils
