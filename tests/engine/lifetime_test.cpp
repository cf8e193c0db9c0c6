/*
 * Records the steps in the life of components in a journal and checks their order, from creation
 * to destruction. The tests then let routines, timed calls, events and network replies meet
 * objects that are hidden, destroyed or carried over to another scene. Spawned witnesses write to
 * the fixture's journal, which tests clear to leave out the steps of the setup. The last ones
 * check that timed waits and animation states end when they should, at uneven frame lengths and
 * when cut short.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/animator.h"
#include "engine/game_time.h"
#include "support/engine/test_engine.h"

namespace Solitaire {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

struct Witness : Component {
    // The journal is held by reference and has to outlive the component, which still writes to it
    // when destroyed.
    Witness(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnCreate() override { Note("create"); }
    void OnEnabled() override { Note("enabled"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
    void Note(const std::string& step) { journal.push_back(name + ' ' + step); }

    Routine NoteAfter(float seconds) {
        co_await Seconds(seconds);
        Note("waited");
    }

    Routine HideSelfAndGoOn() {
        co_await NoteAfter(0.1f);
        // This stops the routine that is running it. The code goes on to the next `co_await`, and
        // from there it is not resumed.
        Object().SetActive(false);
        Note("ran on");
        co_await NextFrame();
        Note("must not run");
    }

    Journal& journal;
    std::string name;
};

// A base of its own, listed before TestEngine: bases are destroyed in reverse order, so the
// journal is still there if the engine's end destroys witnesses.
struct Journalled {
    Journal journal;
};

struct LifetimeTest : testing::Test, Journalled, Testing::TestEngine {};

TEST_F(LifetimeTest, ASceneIsBuiltWholeThenStartedInTheStatedOrder) {
    Ref<SceneObject> hidden;
    engine.Scenes().Define({{"scene", [&] {
                                 const Node early;
                                 // The early witness is the second child, so its place in the
                                 // journal comes from the start order and not from the order of
                                 // the children.
                                 early.Add<Witness>(journal, "early").SetStartOrder(-1);
                                 return Node().Children(
                                     {Node().With<Witness>(journal, "late"), early,
                                      Node().With<Witness>(journal, "hidden").Inactive().As(hidden)});
                             }}});
    engine.Scenes().Load(0);
    Frame();
    // Each step is finished for the whole scene before the next begins. The inactive object is not
    // even created in this sense until it is first activated.
    EXPECT_THAT(journal, ElementsAre("early create", "late create", "early enabled", "late enabled", "early first",
                                     "late first"));

    journal.clear();
    hidden->SetActive(true);
    Frame();
    hidden->Destroy();
    // Destruction waits for the frame, so the reference still holds right after the call.
    EXPECT_TRUE(hidden);
    Frame();
    EXPECT_FALSE(hidden);
    EXPECT_THAT(journal,
                ElementsAre("hidden create", "hidden enabled", "hidden first", "hidden disabled", "hidden destroyed"));
}

TEST_F(LifetimeTest, NothingPendingReachesADestroyedReceiver) {
    Event<> event;
    auto& witness = Spawn<Witness>(journal, "w");
    witness.StartRoutine(witness.NoteAfter(0.5f));
    witness.Invoke(0.5f, Bind(witness, &Witness::Note, "invoked"));
    event.Subscribe(Bind(witness, &Witness::Note, "event"));
    // Bind() ties the handler to the witness, which matters here because the lambda itself holds a
    // plain reference.
    http.Send({}, Bind(witness, [&witness](const HttpResult&) { witness.Note("reply"); }));
    witness.Object().Destroy();
    Frame();
    // Four things are now pending for a witness that is gone: a routine, a timed call, an event
    // and a reply. Its own last steps are cleared away, so any entry from here on is a failure.
    journal.clear();

    event();
    http.calls[0]->Reply(200);
    Wait(1);
    EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(LifetimeTest, ARoutineStoppedFromInsideRunsOnToItsNextWait) {
    auto& witness = Spawn<Witness>(journal, "w");
    Frame();
    journal.clear();
    const RoutineHandle routine = witness.StartRoutine(witness.HideSelfAndGoOn());
    Wait(1);
    // After 0.1 seconds the inner routine notes its wait, then the object is disabled, and the
    // line after that still runs.
    EXPECT_THAT(journal, ElementsAre("w waited", "w disabled", "w ran on"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(LifetimeTest, AHandlerMayUnsubscribeAnotherAndLoadASceneWhileKeptObjectsSurvive) {
    engine.Scenes().Define({{"empty", [] { return Node(); }}});
    engine.Scenes().Load(0);
    Frame();
    const Ref<Witness> first = Spawn<Witness>(journal, "first");
    const Ref<Witness> kept = Spawn<Witness>(journal, "kept");
    engine.Scenes().KeepAlive(kept->Object());

    Event<> event;
    // The first handler removes the second while the event is being delivered, so the second must
    // be skipped in this same round and not just in the next.
    event.Subscribe(Bind(first, [&] {
        event.Unsubscribe(*kept);
        engine.Scenes().Load(0);
    }));
    event.Subscribe(Bind(kept, &Witness::Note, "must not run"));
    event();
    Frame();
    EXPECT_FALSE(first);
    EXPECT_TRUE(kept);
    EXPECT_THAT(journal, testing::Not(testing::Contains("kept must not run")));
}

// A host that sleeps between frames wakes when the engine says; steps taken only then must serve every wait on time.
TEST_F(LifetimeTest, TheNextDueStepIsThatOfTheFirstWaitAndStepsTakenThenServeEveryWait) {
    auto& witness = Spawn<Witness>(journal, "w");
    Frame();
    // Infinity means that nothing is waiting on time.
    EXPECT_EQ(engine.NextDue(), std::numeric_limits<double>::infinity());
    journal.clear();
    witness.StartRoutine(witness.NoteAfter(2));
    witness.Invoke(0.5f, Bind(witness, &Witness::Note, "invoked"));
    const double begun = engine.Time();
    EXPECT_NEAR(engine.NextDue(), begun + 0.5, 1e-6);
    // Each frame is as long as the time to the next due step: first 0.5 seconds, then about 1.5.
    // The limit of four ends the loop should the engine keep naming new steps.
    for (int step = 0; step < 4 && engine.NextDue() < std::numeric_limits<double>::infinity(); ++step) {
        Frames(1, static_cast<float>(engine.NextDue() - engine.Time()));
    }
    EXPECT_THAT(journal, ElementsAre("w invoked", "w waited"));
    EXPECT_NEAR(engine.Time(), begun + 2, 1e-4);
}

TEST_F(LifetimeTest, SecondsInARowDoNotDriftAtAnOddFrameRate) {
    int ticks = 0;
    auto& witness = Spawn<Witness>(journal, "w");
    // One second is no whole number of 0.03 second frames. If each wait began at the frame that
    // served the last, a tick would take 34 frames or 1.02 seconds, and 300 of them 306. Counted
    // from the time it was due, the last tick is at most about one frame late.
    witness.InvokeRepeating(1, 1, Bind(witness, [&] { ++ticks; }));
    while (ticks < 300) Frames(1, 0.03f);
    EXPECT_NEAR(GameTime::Now(), 300, 0.031);
}

TEST_F(LifetimeTest, AnAnimationStateThatIsCutShortSkipsItsExit) {
    auto& animator = Spawn<Animator>();
    animator.AddState("In", {0.2f, [](SceneObject& object, float t) { object.SetOpacity(t); }});
    animator.AddState("Out", {0.2f, nullptr, [](SceneObject& object) { object.SetActive(false); }});
    animator.SetTrigger("Out");
    Wait(0.1f);
    animator.SetTrigger("In");
    // The new state is applied at its start by SetTrigger() itself, before another frame has
    // passed.
    EXPECT_EQ(animator.Object().Opacity(), 0);
    Wait(0.5f);
    // Had the exit of the interrupted state run, the object would be inactive now.
    EXPECT_TRUE(animator.Object().IsActive());
    EXPECT_EQ(animator.Object().Opacity(), 1);

    // Left to play its full 0.2 seconds, the same state does run its exit.
    animator.SetTrigger("Out");
    Wait(0.5f);
    EXPECT_FALSE(animator.Object().IsActive());
}

}  // namespace
}  // namespace Solitaire
