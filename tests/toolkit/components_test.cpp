/*
 * Runs small toolkit components in a test engine and checks what can be seen of them: positions,
 * sprites, events, log lines, opened addresses and drawn frames. The tests set a component's
 * public fields, let time pass with Wait or Frame, and then look. Each test has an engine of its
 * own through the fixture, so log counts start afresh. Times are chosen to fall clear of the
 * moments at which something changes.
 */
#include <gmock/gmock.h>

#include "support/engine/test_engine.h"
#include "toolkit/components/canvas_set_cam.h"
#include "toolkit/components/delay_action_component.h"
#include "toolkit/components/gui_flyer.h"
#include "toolkit/components/image_aspect_ratio_behavior.h"
#include "toolkit/components/out_text.h"
#include "toolkit/components/play_animation_random_time.h"
#include "toolkit/components/rotate_object.h"
#include "toolkit/components/scroll_rect_reset.h"
#include "toolkit/components/sprite_trail.h"
#include "toolkit/components/three_dots_anim.h"
#include "toolkit/components/window_slide_in.h"
#include "toolkit/link_buttons.h"
#include "toolkit/progress_sliders.h"

namespace Solitaire::GameUtils {
namespace {

using ::testing::ElementsAre;

struct ComponentsTest : ::testing::Test, Testing::TestEngine {};

TEST_F(ComponentsTest, AFlyerRisesAndVanishes) {
    const Ref<GUIFlyer> flyer = Spawn<GUIFlyer>();
    GUIFlyer& staying = Spawn<GUIFlyer>();
    staying.destroy = false;
    Wait(0.75f);
    // After 0.75 s of the 1.55 s waited in all, the flyer has made 262.5 / 300, or seven eighths,
    // of its way, so the rise slows towards the end. The tolerance of 4 leaves room for the length
    // of a frame.
    EXPECT_NEAR(flyer->Object().LocalPosition().y, 262.5f, 4);
    Wait(0.8f);
    // The Ref turns false once its object is destroyed. The other flyer, told not to destroy
    // itself, rests at the full height.
    EXPECT_FALSE(flyer);
    EXPECT_EQ(staying.Object().LocalPosition().y, 300);
}

TEST_F(ComponentsTest, SmallComponentsActOnTheirCue) {
    auto& delayed = Spawn<DelayActionComponent>();
    delayed.delayTime = 0.5f;
    int raised = 0;
    delayed.DelayEvent.Subscribe(Unowned([&] { ++raised; }));
    const WindowSlideIn& slider = Show(Node().At(Anchor::Center, {500, -300})).Add<WindowSlideIn>();
    SceneObject& content = Show(Node().Size(100, 100).With<Text>());
    content.Add<ScrollRectReset>();
    content.Add<OutText>().IntToText(42);

    content.SetAnchoredPosition({0, 900});
    // No frame passes between this and the check, so the position has to be reset by the
    // deactivation itself.
    content.SetActive(false);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0));
    EXPECT_EQ(content.Get<Text>()->GetText(), "42");
    // The first wait ends at 0.4 s, short of the delay of 0.5 s; the second ends at 1.1 s, by
    // which time the event has been raised once and the window has reached the centre.
    Wait(0.4f);
    EXPECT_EQ(raised, 0);
    Wait(0.7f);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(slider.Object().WorldPosition(), Vec2(0));
}

TEST_F(ComponentsTest, ATrailReusesItsGhostsAndClearsThemAway) {
    SceneObject& parent = Show(Node());
    SceneObject& comet = parent.AddChild(Node().With<Image>(Sprite("star")).With<SpriteTrail>());
    const auto fly = [&] {
        // Each step gets a frame of its own, so the trail sees 60 separate moves.
        for (int i = 0; i < 60; ++i, Frame()) comet.SetLocalPosition(comet.LocalPosition() + Vec2(1));
    };
    fly();
    // The ghosts are siblings of the comet. Sixty moves leave fewer than 15 children, so old
    // ghosts are used again, and the comet stays the last child, after all its ghosts.
    EXPECT_THAT(parent.Children().size(), ::testing::AllOf(::testing::Gt(5u), ::testing::Lt(15u)));
    EXPECT_EQ(parent.Children().back().get(), &comet);
    Wait(1);
    EXPECT_EQ(parent.Children().size(), 1u);

    fly();
    // Destroyed in mid-flight, the comet leaves ghosts behind that must still be gone 0.2 s later.
    comet.Destroy();
    Wait(0.2f);
    EXPECT_TRUE(parent.Children().empty());
}

TEST_F(ComponentsTest, DotsBounceInTurnAndComeBackDown) {
    auto& anim = Spawn<ThreeDotsAnim>();
    anim.bounceTime = 0.5f;
    anim.dots = {Show(Node()), Show(Node()), Show(Node())};
    Wait(0.2f);
    // At 0.2 s the first dot is up while the second hasn't left the ground, which shows that they
    // start one after another.
    EXPECT_GT(anim.dots[0]->WorldPosition().y, 0.1f);
    EXPECT_EQ(anim.dots[1]->WorldPosition().y, 0);
    Wait(1.2f);
    for (const auto& dot : anim.dots) EXPECT_NEAR(dot->WorldPosition().y, 0, 1e-5);
    EXPECT_EQ(log.Count("Looping"), 3);
}

TEST_F(ComponentsTest, AnAnimationIsReplayedAfterItsPauses) {
    auto& replay = Spawn<PlayAnimationRandomTime>();
    // Equal minimum and maximum take chance out of the pauses. A pause of 1 s and a state of 1 s
    // then alternate, and the checks at 0.5, 1.5, 2.5 and 3.5 s each fall in the middle of one.
    replay.firstPlayMinTime = replay.firstPlayMaxTime = replay.minTimeSpan = replay.maxTimeSpan = 1;
    replay.stateName = "blink";
    auto& animator = replay.Object().Add<Animator>();
    animator.AddState("blink", {1, [](SceneObject&, float) {}});
    Wait(0.5f);
    for (const bool playing : {false, true, false, true}) {
        EXPECT_EQ(animator.IsPlaying(), playing);
        Wait(1);
    }
}

TEST_F(ComponentsTest, TheLookIsBlendedByTheShapeOfTheScreen) {
    auto& behavior = Spawn<ImageAspectRatioBehavior>();
    const Image& image = behavior.Object().Add<Image>();
    behavior.ratios = {{0.75f, 2, {}, Sprite("wide")}, {0.5f, 1, {}, Sprite("tall")}};
    behavior.updateSprites = true;
    // The scale follows the line through the two ratios. 1080 / 1920 is 0.5625, a quarter of the
    // way from 0.5 to 0.75, so the scale is 1.25. A square screen lies beyond both and the line is
    // carried on to 3. The picture is not blended but comes from the nearer ratio.
    const std::tuple<Vec2, float, std::string> kCases[] = {
        {{1080, 1920}, 1.25f, "tall"}, {{1200, 1600}, 2, "wide"}, {{900, 900}, 3, "wide"}};
    for (const auto& [screen, scale, picture] : kCases) {
        renderer.pixelSize = screen;
        Frame();
        EXPECT_FLOAT_EQ(behavior.Object().Scale().x, scale);
        EXPECT_EQ(image.GetSprite().Name(), picture);
    }
}

TEST_F(ComponentsTest, ACanvasTakesTheCameraOnceThereIsOne) {
    const SceneObject& canvas = Show(Node().With<Canvas>().With<CanvasSetCam>());
    Frame();
    const SceneObject& camera = Show(Node().Size(300, 200).At(Anchor::Top).With<Camera>());
    Frame();
    // The first frame has no camera and logs this; the second finds one, logs nothing more, and
    // gives the canvas the camera's rectangle.
    EXPECT_EQ(log.Count("Camera not set to canvas"), 1);
    EXPECT_EQ(canvas.WorldRect(), camera.WorldRect());
}

TEST_F(ComponentsTest, ASpinnerTurnsClockwiseAndCostsNoDrawingAtRest) {
    auto& spinner = Show(Node().Size(99, 99).With<Image>(Sprite("ring"))).Add<RotateObject>();
    spinner.isRotating = true;
    Frames(1, 0.1f);
    // A turn of 20 in 0.1 s makes 200 a second, and clockwise is negative.
    EXPECT_FLOAT_EQ(spinner.Object().Rotation(), -20);
    spinner.isRotating = false;
    const int drawn = renderer.framesDrawn;
    Wait(1);
    // A spinner that kept marking itself as changed while at rest would raise this count.
    EXPECT_EQ(renderer.framesDrawn, drawn);
}

TEST_F(ComponentsTest, BarsShowTheirAmountAndAnnounceOnlyChanges) {
    auto& split = Spawn<ProgressSlider>();
    split.left = Spawn<Image>();
    split.right = Spawn<Image>();
    split.SetFillAmount(0.5f);
    // The two fills add up to the amount: 0.05 + 0.45 = 0.5.
    EXPECT_FLOAT_EQ(split.left->FillAmount(), 0.05f);
    EXPECT_FLOAT_EQ(split.right->FillAmount(), 0.45f);

    auto& segments = Spawn<ProgressBarSlider>();
    for (int i = 0; i < 10; ++i) segments.full.emplace_back(Spawn<Image>());
    std::vector<long> lit;
    segments.OnValueChanged.Subscribe(Unowned([&](float) {
        lit.push_back(std::ranges::count_if(segments.full, [](const auto& image) { return image->IsEnabled(); }));
    }));
    // A segment lights only when it is full: 0.09 lights none of ten and 0.99 lights nine. 1.3 is
    // cut to 1, so the last call changes nothing and raises no fourth event. The first does raise
    // one, though no segment lights.
    for (const float amount : {0.09f, 0.99f, 1.3f, 1.f}) segments.SetFillAmount(amount);
    EXPECT_THAT(lit, ElementsAre(0, 9, 10));
}

TEST_F(ComponentsTest, ABarSlidesItsRightPartOutAndShowsItsPointerInRange) {
    auto& bar = Spawn<ProgressSlider>();
    bar.left = Show(Node().Size(400, 10)).Add<Image>();
    bar.right = Show(Node().Size(400, 10)).Add<Image>();
    bar.pointer = Show(Node());
    bar.minPointerAmount = 0.2f;
    bar.maxPointerAmount = 0.8f;
    // The right part is 400 wide and sits at 400 * (amount - 1), so 0.1 gives -360 and a full bar
    // 0. The pointer shows only for 0.5, the one amount between 0.2 and 0.8.
    const std::tuple<float, float, bool> kCases[] = {{0.1f, -360, false}, {0.5f, -200, true}, {1, 0, false}};
    for (const auto& [amount, x, pointing] : kCases) {
        bar.SetFillAmount(amount);
        EXPECT_FLOAT_EQ(bar.right->Object().AnchoredPosition().x, x) << amount;
        EXPECT_EQ(bar.pointer->IsActive(), pointing) << amount;
    }

    auto& simple = Spawn<SimpleSlider>();
    simple.fillImage = Spawn<Image>();
    int changes = 0;
    simple.OnValueChanged.Subscribe(Unowned([&](float) { ++changes; }));
    simple.SetValueWithoutNotify(0.9f);
    // 0.9 + 0.5 is cut to 1 and announced. The second addition leaves it at 1, so the count of
    // changes stays at 1.
    simple.AddAmount(0.5f);
    simple.AddAmount(0.5f);
    EXPECT_EQ(simple.fillImage->FillAmount(), 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(ComponentsTest, ALinkNeedsAnAddress) {
    auto& link = Spawn<OpenURLButton>();
    link.ClickMail();
    link.URL = "help@example.org";
    link.ClickMail();
    auto& rate = Spawn<RateUsButton>();
    rate.IOS_RATE_URL = "https://example.org/ios";
    // With only the iOS address set nothing opens here; the next click opens the Android one. Each
    // button is clicked once before it has what it needs, and those clicks must leave no entry in
    // openedUrls.
    rate.Click();
    rate.ANDROID_RATE_URL = "https://example.org/android";
    rate.Click();
    auto& support = Spawn<SupportButton>();
    support.Click();
    support.SUPPORT_URL = "https://example.org/help";
    support.Click();
    EXPECT_THAT(device.openedUrls,
                ElementsAre("mailto:help@example.org", "https://example.org/android", "https://example.org/help"));
    EXPECT_EQ(log.Count("Clicked"), 2);
}

}  // namespace
}  // namespace Solitaire::GameUtils
