/*
 * Runs scene loads on a test engine and looks at the loading window, the active scene and the Back
 * key at chosen moments of engine time. The loader, the window controller and the back button hang
 * under the kept root, so they survive the scene changes they cause. A test asks for a load, lets
 * time pass with Wait, then reads the scene index, the controller's children or the number of
 * scene builds.
 */
#include <gtest/gtest.h>

#include "support/engine/test_engine.h"
#include "test_window.h"
#include "toolkit/loading/back_button.h"
#include "toolkit/loading/scene_load_helper.h"
#include "toolkit/loading/scene_loader.h"

namespace Solitaire::GameUtils {
namespace {

using SceneLoad::SceneLoader;

/// Starts in scene 1, once the loader's own first load is over.
struct LoadingTest : ::testing::Test, Testing::TestEngine {
    LoadingTest() {
        const Template empty = [this] {
            // One counter serves the three scenes, so it tells how many were built but not which.
            ++builds;
            return Node();
        };
        // Position in this list is the scene's index: "boot" is 0, "lobby" 1 and "match" 2.
        engine.Scenes().Define({{"boot", empty}, {"lobby", empty}, {"match", empty}});
        // Set before the wait, because the loader's first load runs during it.
        loader.LoadGroupTemplate = TestWindow();
        Wait(3);
    }

    int Scene() { return engine.Scenes().ActiveIndex(); }

    int builds = 0;
    // Declared ahead of the three components below, which are added to it while the members are
    // initialised in this order.
    SceneObject& kept = engine.Scenes().KeptRoot();
    GuiController& gui = kept.AddChild(Node().Fill()).Add<GuiController>();
    SceneLoader& loader = kept.AddChild(Node()).Add<SceneLoader>();
    BackButton& back = kept.AddChild(Node()).Add<BackButton>();
};

TEST_F(LoadingTest, TheBarFillsInStepsAndRestsBeforeTheSceneChanges) {
    int steps = 0;
    bool completed = false;
    loader.LoadScene(2, Unowned([&](float) { ++steps; }), Unowned([&] { completed = true; }));
    Wait(1.5f);
    // The bar is full after 25 steps, yet the scene changes only in the half second that follows.
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(gui.Object().GetInChildren<PSlider>()->FillAmount(), 1);
    EXPECT_EQ(Scene(), 1);
    Wait(0.5f);
    EXPECT_EQ(Scene(), 2);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(gui.Object().Children().empty());
}

TEST_F(LoadingTest, TheWindowHidesTheNewSceneWhileItsPicturesAreMadeReadyButForASecondAtMost) {
    renderer.preparing = true;
    loader.LoadScene(2);
    Wait(2);
    EXPECT_EQ(Scene(), 2);
    EXPECT_FALSE(gui.Object().Children().empty());
    renderer.preparing = false;
    Wait(0.5f);
    EXPECT_TRUE(gui.Object().Children().empty());

    // Stays true to the end of the test, so only the time limit can take the window away: it is
    // still up 2.4 s after the request and gone by 4 s.
    renderer.preparing = true;
    loader.LoadScene(1);
    Wait(2.4f);
    EXPECT_EQ(Scene(), 1);
    EXPECT_FALSE(gui.Object().Children().empty());
    Wait(1.6f);
    EXPECT_TRUE(gui.Object().Children().empty());
}

TEST_F(LoadingTest, ALoadIgnoresWhatIsAskedWhileItRuns) {
    std::string heard;
    loader.CompleteCallBack.Subscribe(Unowned([&] { heard += "early "; }));
    loader.LoadScene(2);
    loader.LoadScene(0);
    loader.CompleteCallBack.Subscribe(Unowned([&] { heard += "late "; }));
    Wait(5);
    EXPECT_EQ(Scene(), 2);
    // One build for scene 1 in the fixture and one for scene 2; had the request for scene 0 been
    // queued, there would be a third.
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(heard, "early ");
}

TEST_F(LoadingTest, AnUnknownSceneIsLoggedAndBlocksNothing) {
    loader.LoadScene("nowhere");
    // Index 3 is one past the last scene. Neither bad request may leave the loader busy, or the
    // good one below would be ignored.
    loader.LoadScene(3);
    EXPECT_EQ(log.Count("There is no scene"), 2);
    loader.LoadScene("match");
    Wait(2);
    EXPECT_EQ(Scene(), 2);
}

TEST_F(LoadingTest, AnAwaitedLoadOutlivesTheSceneThatAskedForIt) {
    // The routine runs on a component of scene 1, which the load itself replaces, so the loader
    // must finish without it.
    Spawn<Component>().StartRoutine(loader.LoadAsync(2));
    Wait(5);
    EXPECT_EQ(Scene(), 1);
    Wait(1);
    EXPECT_EQ(Scene(), 2);
    EXPECT_FALSE(loader.IsLoading());
}

TEST_F(LoadingTest, AHelperLoadsByItselfAfterItsDelayAndAReloadBuildsTheSceneAgain) {
    auto& helper = Spawn<SceneLoadHelper>();
    helper.autoLoad = true;
    helper.autoLoadDelay = 1;
    helper.autoLoadSceneIndex = 2;
    Wait(0.9f);
    EXPECT_FALSE(loader.IsLoading());
    Wait(3);
    EXPECT_EQ(Scene(), 2);

    // Reloading the active scene leaves its index unchanged, so only the build count can show that
    // it happened.
    const int built = builds;
    loader.ReLoadCurrentScene();
    Wait(3);
    EXPECT_EQ(Scene(), 2);
    EXPECT_EQ(builds, built + 1);
}

// The loop presses Back for as long as the loader is busy, so it ends only if the load goes on
// despite the presses.
TEST_F(LoadingTest, TheBackKeyNeverDropsALoad) {
    loader.LoadScene(2);
    while (loader.IsLoading()) Press(Key::Back);
    Wait(1);
    EXPECT_EQ(Scene(), 2);
    EXPECT_TRUE(gui.Object().Children().empty());
}

TEST_F(LoadingTest, TheBackKeyGoesToAWindowThenToTheSceneThenBackAndOut) {
    int offers = 0;
    // Claims the first offer and declines later ones. The hook is bound to an object of scene 1,
    // so it is gone once scene 0 is active and the last press leaves the count at 2.
    back.onBackKey = Bind(Show(Node()), [&](bool& claimed) { claimed = ++offers == 1; });
    const auto pressBack = [this] {
        Press(Key::Back);
        Wait(0.5f);
    };
    // Takes the first press for itself: the window closes and the hook is not offered the key.
    const Ref<PopUpsController> window = gui.ShowPopUp(TestWindow());
    pressBack();
    EXPECT_FALSE(window);
    EXPECT_EQ(offers, 0);
    pressBack();
    EXPECT_EQ(Scene(), 1);
    pressBack();
    EXPECT_EQ(Scene(), 0);
    EXPECT_FALSE(engine.QuitRequested());
    pressBack();
    EXPECT_EQ(offers, 2) << "the hook went with its scene";
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace Solitaire::GameUtils
