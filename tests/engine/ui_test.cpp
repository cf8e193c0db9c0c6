/*
 * Drives the interface parts through a test engine with a fake renderer. A test shows a tree of
 * nodes, sends pointer or wheel input or changes a part directly, lets time pass, and then looks
 * at clicks, scroll positions, drawn frames or lines of text. Buttons made by the fixture add to
 * one shared count, so a test tells them apart only by where it taps.
 */
#include <gmock/gmock.h>

#include "engine/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/engine/test_engine.h"

namespace Solitaire {
namespace {

using testing::ElementsAre;

/// Ten units a character with the fake renderer.
constexpr TextStyle kSmall{{20}};

struct UiTest : testing::Test, Testing::TestEngine {
    Node CountingButton(bool commits = false) {
        const Node button = Node().With<Image>(Sprite::Solid()).With<Button>(Unowned([this] { ++clicks; }));
        button.Get<Button>().SetCommits(commits);
        return button;
    }

    /// A view 1000 high over `rows` buttons of 500.
    ScrollView& ShowList(int rows) {
        const Node view = Node().Size(1000, 1000).Clipped();
        auto& scroll = view.Add<ScrollView>();
        const Node content = Node().With<LayoutGroup>(LayoutGroup::Direction::Column).FitHeight().Along(Anchor::Top);
        for (int i = 0; i < rows; ++i) content.Child(CountingButton().Height(500));
        Show(view.Child(content.As(scroll.content)));
        Frame();
        return scroll;
    }

    int clicks = 0;
};

TEST_F(UiTest, TheTopmostThingTakesTheTapAndAClosingWindowNone) {
    Show(CountingButton().Size(400, 400));
    SceneObject& window = Show(Node().Fill().Blocking().Child(CountingButton().Size(400, 400).At(Anchor::Top)));
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    Tap({0, 1800});
    EXPECT_EQ(clicks, 1);

    // A closing window still covers what lies under it: neither its own button nor the lower one
    // counts, and the total stays at 1 until the window is inactive.
    window.SetTakesInput(false);
    Tap({0, 1800});
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);

    window.SetActive(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 2);
}

/// The ways in which a panel comes on show again.
struct Showing {
    const char* how;
    void (*hide)(SceneObject&);
    void (*show)(SceneObject&);
};

// Half opacity counts as hidden, so a panel that becomes fully opaque again is newly shown, just
// like one activated.
const Showing kShowings[] = {
    {"activated", [](SceneObject& panel) { panel.SetActive(false); },
     [](SceneObject& panel) { panel.SetActive(true); }},
    {"taking input", [](SceneObject& panel) { panel.SetTakesInput(false); },
     [](SceneObject& panel) { panel.SetTakesInput(true); }},
    {"faded in", [](SceneObject& panel) { panel.SetOpacity(0.5f); }, [](SceneObject& panel) { panel.SetOpacity(1); }},
};

struct ShowingTest : UiTest {
    /// A panel of one button, hidden for a while and just shown again.
    SceneObject& ShowAgain(const Showing& showing, bool commits) {
        clicks = 0;
        SceneObject& panel = Show(Node().Fill().Child(CountingButton(commits).Size(400, 400)));
        showing.hide(panel);
        Wait(1);
        showing.show(panel);
        return panel;
    }

    /// A press on the button, let go a frame later.
    void TapNow() {
        engine.GetInput().PointerDown({0, 0});
        Frame();
        Release({0, 0});
    }

    /// A press that began before the panel was shown again, which must not tap.
    void PressAcross(SceneObject& panel, const Showing& showing) {
        engine.GetInput().PointerDown({0, 0});
        showing.hide(panel);
        Frame();
        showing.show(panel);
        Wait(1);
        Release({0, 0});
    }
};

TEST_F(ShowingTest, AControlThatCommitsTakesNoPressUntilItHasBeenShownForAMoment) {
    for (const Showing& showing : kShowings) {
        SCOPED_TRACE(showing.how);
        SceneObject& panel = ShowAgain(showing, true);
        const double shownAt = engine.Time();
        for (const double at : {0.0, 0.1, 0.25, 0.4, Input::kSettleSeconds}) {
            // Waits up to a time counted from the showing, not from the last press: for 0.1 the
            // wait is 0.1 less what the first press took.
            Wait(static_cast<float>(shownAt + at - engine.Time()));
            engine.GetInput().PointerDown({0, 0});
            Frame();
            // The default tint is the unpressed look. Both sides must agree: too early the tint
            // stays default, and at kSettleSeconds it must not.
            EXPECT_EQ(panel.Children()[0]->Tint() == Color{}, at < Input::kSettleSeconds)
                << "a pressed look only for a press that works, at " << at;
            Release({0, 0});
        }
        // Five presses were made and only the last counts, so a refused press does not start the
        // wait afresh.
        EXPECT_EQ(clicks, 1) << "the second tap of a double tap takes nothing; a deliberate tap does";

        PressAcross(panel, showing);
        EXPECT_EQ(clicks, 1);
        panel.Destroy();
        Frame();
    }
}

TEST_F(ShowingTest, AnyOtherControlTakesAPressOnceItIsOnShowAndStill) {
    for (const Showing& showing : kShowings) {
        SCOPED_TRACE(showing.how);
        SceneObject& panel = ShowAgain(showing, false);
        engine.GetInput().PointerDown({0, 0});
        Frame();
        EXPECT_NE(panel.Children()[0]->Tint(), Color{}) << "pressed at once";
        Release({0, 0});
        EXPECT_EQ(clicks, 1);

        PressAcross(panel, showing);
        EXPECT_EQ(clicks, 1);
        panel.Destroy();
        Frame();
    }

    // A window coming in takes no press until it stands still.
    SceneObject& window = Show(Node().Fill().Child(CountingButton().Size(400, 400)));
    auto& animator = window.Add<Animator>();
    // The scale is 0.5 at moment 0 and 1 at moment 1. Even at half size the button reaches 100
    // units either side of the middle, so taps at the origin are refused because it moves, not
    // because they miss.
    animator.AddState("Appear",
                      {0.2f, [](SceneObject& object, float moment) { object.SetScale(Vec2(0.5f + moment / 2)); }});
    Frame();
    clicks = 0;
    animator.SetTrigger("Appear");
    for (int frame = 0; frame < 6; ++frame) TapNow();
    EXPECT_EQ(clicks, 0) << "while it scales in";
    Wait(0.2f);
    TapNow();
    EXPECT_EQ(clicks, 1) << "once it has come in";
}

TEST_F(UiTest, ADragScrollsWithThePointerAndIsNotATap) {
    ScrollView& list = ShowList(1000);
    Pull({0, -400}, {0, 300});
    EXPECT_FLOAT_EQ(list.Offset(), 700);
    Release({0, 300});
    Wait(3);
    EXPECT_GT(list.Offset(), 1500) << "inertia";
    EXPECT_EQ(clicks, 0);
    EXPECT_LE(engine.Shown().size(), 3U) << "rows out of sight are not drawn";
    // The view spans -500 to 500, so this point is 100 above it, where a clipped row lies.
    Tap({0, 600});
    EXPECT_EQ(clicks, 0) << "nor hit";
}

TEST_F(UiTest, ALongListCanBePulledOrWheeledPastItsEndAndSpringsBack) {
    ScrollView& list = ShowList(1000);
    list.SetVerticalNormalizedPosition(0);
    // A thousand rows of 500 leave about 499000 to scroll, and a pull of 300 is only 0.0006 of
    // that. The position must still fall below -0.07, so past the end it cannot be a share of the
    // whole length.
    Pull({0, -200}, {0, 100});
    EXPECT_LT(list.VerticalNormalizedPosition(), -0.07f);
    Release({0, 100});
    Wait(2);
    EXPECT_EQ(list.VerticalNormalizedPosition(), 0);

    engine.GetInput().Wheel({0, 0}, -1);
    Frame();
    EXPECT_LT(list.VerticalNormalizedPosition(), -0.07f);
}

TEST_F(UiTest, OnlyAVisibleChangeDrawsAFrame) {
    auto& text = Show(Node().Size(500, 100).With<Text>("a", kSmall)).Components()[0];
    SceneObject& parked = Show(CountingButton().Size(100, 100).At(Anchor::Center, {0, -9000}));
    Wait(1);
    // The parked button changes out of sight, so the count stays at the one frame drawn for the
    // first showing.
    parked.SetRotation(10);
    Wait(1);
    EXPECT_EQ(renderer.framesDrawn, 1);
    static_cast<Text&>(*text).SetText("b");
    Wait(1);
    EXPECT_EQ(renderer.framesDrawn, 2);
}

TEST_F(UiTest, TextWrapsAndEndsInAnEllipsis) {
    auto& text = *Show(Node().Size(80, 100).With<Text>("", kSmall.Lines(2))).Get<Text>();
    // Width 80 holds eight characters, and there are at most two lines. Characters count, not
    // bytes: nine é wrap as eight and one. The length given for the last case keeps its zero byte
    // in the string, and it is shown as a space.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"one two three", {"one two", "three"}},
        {"a\nb\nc", {"a", "b…"}},
        {"ééééééééé", {"éééééééé", "é"}},
        {std::string(1'000'000, 'x'), {"xxxxxxxx", "xxxxxxx…"}},
        {std::string("a\xFF\0b", 4), {"a\uFFFD b"}},
    };
    for (const auto& [content, lines] : cases) {
        text.SetText(content);
        EXPECT_EQ(Lines(), lines);
    }
}

TEST_F(UiTest, InATightRowTheLongTextGivesWay) {
    // Of 200, two gaps take 20, the box 50 and the short text 30. The 100 left hold ten
    // characters: nine and the ellipsis.
    Show(Node()
             .With<LayoutGroup>(LayoutGroup::Direction::Row)
             .Size(200, 100)
             .Gap(10)
             .Children({
                 Node().With<Text>("a very long name indeed", kSmall),
                 Node().Size(50, 50),
                 Node().With<Text>("123", kSmall),
             }));
    EXPECT_THAT(Lines(), ElementsAre("a very lo…", "123"));
}

}  // namespace
}  // namespace Solitaire
