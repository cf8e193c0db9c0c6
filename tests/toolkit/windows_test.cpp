/*
 * Opens, answers and closes windows through the window controller and measures their panels at
 * chosen moments. The template from test_window.h supplies a panel of 400 by 200 with a Yes button
 * at the centre of the screen, which is why taps go to the origin. Opening and closing take time,
 * so the tests separate what happens at the request, during the animation and after it, when the
 * window is destroyed and its Ref turns false.
 */
#include <gtest/gtest.h>

#include "support/engine/test_engine.h"
#include "test_window.h"
#include "toolkit/windows/window_openers.h"

namespace Solitaire::GameUtils {
namespace {

struct WindowsTest : ::testing::Test, Testing::TestEngine {
    WindowsTest() { gui.MessageWindowTemplate = TestWindow(); }

    // The window must still exist: the Ref is followed without a check.
    static SceneObject& PanelOf(Ref<PopUpsController> window) { return *window->Object().Get<GuiFader_v2>()->guiPanel; }
    Action Note(char letter) {
        return Unowned([this, letter] { notes += letter; });
    }

    GuiController& gui = Show(Node().Fill()).Add<GuiController>();
    std::string notes;
};

TEST_F(WindowsTest, AMessageTakesItsAnswerOnceOpenAndReportsItOnceClosed) {
    const Ref<PopUpsController> window = gui.ShowMessageWithYesNoButton("Sure?", "", Note('y'), Note('n'));
    const Image& panel = *PanelOf(window).Get<Image>();
    EXPECT_EQ(panel.GetColor().a, 0);
    // Lands while the window is still opening and must be ignored, otherwise the window would be
    // closing already when it is checked below.
    Tap(Vec2(0));
    Wait(0.3f);
    ASSERT_TRUE(window && window->IsVisible());
    // The fade ends at the panel's own alpha of 0.5, not at full opacity.
    EXPECT_EQ(panel.GetColor().a, 0.5f);
    EXPECT_FALSE(gui.HasNoPopUp());

    Tap(Vec2(0));
    // The tap only starts the closing; the answer is reported when that is over.
    EXPECT_EQ(notes, "");
    Wait(0.3f);
    EXPECT_EQ(notes, "y");
    EXPECT_FALSE(window);
    EXPECT_TRUE(gui.HasNoPopUp());
}

TEST_F(WindowsTest, ATimedMessageHasNoButtonsAndCallsBackBeforeItCloses) {
    const Ref<WarningMessController> window = gui.ShowMessage("Sorry!", "", 1.5f, Note('t'));
    EXPECT_FALSE(window->yesButton->Object().IsActive());
    Wait(1.4f);
    EXPECT_EQ(notes, "");
    // 1.55 s after the request the time of 1.5 s is up: the callback has run, but the window is
    // still closing.
    Wait(0.15f);
    EXPECT_EQ(notes, "t");
    EXPECT_TRUE(window);
    Wait(0.3f);
    EXPECT_FALSE(window);
}

TEST_F(WindowsTest, AWindowClosedWhileOpeningIsStillDestroyed) {
    const Ref<PopUpsController> window =
        gui.ShowPopUp(TestWindow({FadeAnim{1}, FadeAnim{0.1f}}), Unowned([&](auto&) { notes += 'o'; }),
                      Unowned([&](auto&) { notes += 'c'; }));
    // The opening would take a second, so both closes arrive in the middle of it. The result is a
    // single "c": the opening callback is never run and the second close is ignored.
    Frames(2);
    window->CloseWindow();
    window->CloseWindow();
    Wait(2);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(window);
    EXPECT_TRUE(gui.GetAllPopUps().empty());
}

TEST_F(WindowsTest, ASecondManagerTakesItsObjectAlongAndTheFirstSetsThePace) {
    EXPECT_EQ(engine.TargetFrameRate(), 35);
    // Unlike a second MonoSingletonGeneric, which leaves its object behind, a second controller is
    // destroyed with its whole object.
    const Ref<SceneObject> second = Spawn<GuiController>().Object();
    Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(GuiController::Instance(), &gui);
}

TEST_F(WindowsTest, ControlsFollowTheManagerAndAWindowMayCloseByItself) {
    const Ref<PopUpsController> window = TestWindow().CreateWindowAndClose(1);
    Wait(0.3f);
    gui.SetControlActivity(false);
    // With the controls off the tap on Yes does nothing, so the window stays until its own time of
    // one second is up.
    Tap(Vec2(0));
    Wait(0.3f);
    EXPECT_TRUE(window);
    EXPECT_FALSE(gui.IsActive());
    Wait(0.7f);
    EXPECT_FALSE(window);
}

TEST_F(WindowsTest, TemplatesAndWindowsAreFoundByDescription) {
    // Aborts if it is ever built, which proves that the template added later under the same
    // description is the one used.
    gui.AddPopUpTemplate({[]() -> Node { std::abort(); }, "shop"});
    gui.AddPopUpTemplate({TestWindow().build, "shop"});
    const PopUpsController* shop = gui.ShowPopUpByDescription("shop");
    ASSERT_NE(shop, nullptr);
    Wait(0.3f);
    EXPECT_EQ(gui.GetPopUpWindowByDescription("shop"), shop);

    // Descriptions are matched by case; an unknown one is logged and gives null, as does an empty
    // template below.
    EXPECT_EQ(gui.ShowPopUpByDescription("Shop"), nullptr);
    EXPECT_TRUE(log.Contains("Prefab not found : Shop"));
    EXPECT_EQ(gui.ShowPopUp({}), nullptr);
}

TEST_F(WindowsTest, PanelsArePlacedAgainstTheEdges) {
    // The screen reaches 1080 to each side and 1920 up and down, and half the panel is 200 by 100.
    // "In" leaves the panel just inside the edge, 1080 - 200 = 880, and "out" just beyond it,
    // -(1080 + 200) = -1280. The point passed to CreateWindow counts for CustomPosition but not
    // for Center.
    const std::pair<Position, Vec2> kCases[] = {
        {Position::LeftMiddleOut, {-1280, 0}},  {Position::RightMiddleIn, {880, 0}},
        {Position::MiddleBottomIn, {0, -1820}}, {Position::MiddleTopOut, {0, 2020}},
        {Position::CustomPosition, {7, 9}},     {Position::Center, {0, 0}},
    };
    for (const auto& [place, point] : kCases) {
        EXPECT_EQ(PanelOf(gui.CreateWindow(TestWindow({}, place), gui.Object(), Vec2(7, 9))).WorldPosition(), point);
    }
}

TEST_F(WindowsTest, APanelMovesInAndBackToWhereItStood) {
    const Ref<PopUpsController> window =
        gui.ShowPopUp(TestWindow({MoveAnim{Position::Center}, MoveAnim{}}, Position::LeftMiddleOut));
    Wait(0.3f);
    EXPECT_EQ(PanelOf(window).WorldPosition(), Vec2(0));
    window->CloseWindow();
    // Half of the closing move, which leads from the centre back to -1280, so the panel is at
    // -640.
    Frames(1, 0.1f);
    EXPECT_EQ(PanelOf(window).WorldPosition(), Vec2(-640, 0));
}

TEST_F(WindowsTest, AScalingPanelKeepsItsEdge) {
    const Ref<PopUpsController> window =
        gui.ShowPopUp(TestWindow({ScaleAnim{ScaleType::Top}, ScaleAnim{ScaleType::Left}}));
    Frames(1, 0.1f);
    // Halfway through, the height is 100 instead of 200 and the top edge is still at 100. The
    // closing below does the same with the width and keeps the left edge at -200.
    EXPECT_EQ(PanelOf(window).WorldRect(), (Rect{{-200, 0}, {200, 100}}));
    Wait(0.2f);
    window->CloseWindow();
    Frames(1, 0.1f);
    EXPECT_EQ(PanelOf(window).WorldRect(), (Rect{{-200, -100}, {0, 100}}));
}

TEST_F(WindowsTest, APreparedMessageClosesItselfOnlyWithATemplateOfItsOwn) {
    ShowSelfClosingMessage prepared;
    // Without a template of its own the message still opens a window, but that one stays. Only the
    // second, shown from its own template, has gone after 4 s.
    prepared.ShowSelfClosingMesssage();
    prepared.messageTemplate = TestWindow();
    prepared.ShowSelfClosingMesssage();
    Wait(1);
    EXPECT_EQ(gui.GetAllPopUps().size(), 2u);
    Wait(3);
    EXPECT_EQ(gui.GetAllPopUps().size(), 1u);
}

}  // namespace
}  // namespace Solitaire::GameUtils
