/*
 * Feeds command lines to the driver inside a running test game and checks its JSON replies against
 * what a player could see, read or touch. The tests lay their own objects over the game, let
 * frames pass and then speak to the driver through Say(). Taps are counted and the outcome of a
 * network call is kept in the fixture, so a test can tell whether a command had any effect. The
 * later tests compare game time with the host's clock, which part ways while the game is paused.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"
#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/host/http_client.h"
#include "engine/painter.h"
#include "engine/ui/control.h"
#include "scenes/widgets/basics.h"
#include "scenes/widgets/buttons.h"
#include "scenes/widgets/inputs.h"
#include "support/game/test_game.h"

namespace Solitaire::Testing {
namespace {

using namespace Scenes;
using ::testing::HasSubstr;

/// The running game, with the test's own things laid over whatever it shows.
struct Driving : ::testing::Test, TestGame {
    void Show(const Nodes& nodes) {
        // The sheet fills the screen and blocks touches, so that nothing of the game beneath it
        // turns up in the results.
        Engine::Current().Scenes().KeptRoot().AddChild(Box(Color()).Named("sheet").Fill().Blocking().Children(nodes));
        Wait(0.05f);
    }
    std::string Say(std::string_view line) { return Drive::Execute(Driver(), line); }

    // The height is fixed at 300, so objects whose `y` differs by 300 or more do not overlap.
    static Node Place(const Node& node, float x, float y, float width = 800) {
        return node.Size(width, 300).At(Anchor::Center, {x, y});
    }
    // Counters share one tally: it tells how many taps arrived, not where.
    Node Counter(const char* name) {
        return Tappable(Node(), name, Unowned([this] { ++taps; }));
    }
    void Call(const std::string& path) {
        Host().http.Send({.url = Service().Url() + path},
                         Unowned([this](const HttpResult& result) { state = result.state; }));
    }

    int taps = 0;
    // Empty until the call has ended, which sets a call still under way apart from one that
    // failed.
    std::optional<RequestState> state;
};

TEST_F(Driving, TextsAreThoseThatAPlayerCouldRead) {
    const std::string wrapped = "A text that is long enough to be spread over several lines";
    const Node transparent = Place(Label("transparent"), 0, 900);
    transparent.Object().SetOpacity(0);
    // Later children are painted over earlier ones, so each box or picture hides the label before
    // it at the same place. A box of 0.6 opacity leaves its label readable, and the one shifted by
    // 200 leaves part of its label free. The clipped label lies 400 from the centre of a parent
    // that reaches just 150 either way.
    Show({
        Place(Body(wrapped), 0, 1500),
        Place(Label("inactive"), 0, 1200).Inactive(),
        transparent,
        Place(Label("off the screen"), 4000, 0),
        Place(Node(), 0, 600).Clipped().Child(Place(Label("clipped"), 0, 400)),
        Place(Label("covered"), 0, 300),
        Place(Box(Color()), 0, 300),
        Place(Label("under felt"), 0, 0),
        Place(Picture(Sprite("Sprites/Ui/felt"), 1, 1), 0, 0),
        Place(Label("dimmed"), 0, -300),
        Place(Box(Color().WithAlpha(0.6f)), 0, -300),
        Place(Label("half covered"), 0, -600),
        Place(Box(Color()), 200, -600),
        Place(PasswordField("password", "Password"), 0, -1000),
    });
    // Typing needs a field that has the focus, which the tap below provides.
    EXPECT_THAT(Say("type x"), HasSubstr("no field"));
    Tap("password");
    // Everything after the first space is text, so `a b` is three characters and shows as three
    // dots.
    EXPECT_EQ(Say("type a b"), R"({"ok":true})");
    EXPECT_THAT(Texts(), ::testing::ElementsAre(wrapped, "dimmed", "half covered", "•••"));
}

TEST_F(Driving, ItReachesOnlyWhatAPlayerCanAndSaysWhatIsInTheWay) {
    const Node disabled = Place(Counter("disabled"), 0, 300);
    disabled.Object().Get<Control>()->SetInteractable(false);
    Show({
        Place(Counter("hidden"), 0, 900).Inactive(),
        Place(Counter("away"), 4000, 0),
        disabled,
        Place(Counter("covered"), 0, 0),
        Place(Node("lid"), 0, 0).Blocking(),
        Place(Counter("peeping"), 0, -600, 1000),
        Place(Node("lid"), -100, -600, 800).Blocking(),
    });
    // The peeping control spans -500 to 500 and its lid -500 to 300. That leaves 300 to 500 free,
    // and the position given is the middle of it, 400, not the control's own centre.
    EXPECT_THAT(Say("look"),
                ::testing::EndsWith(R"("texts":[],"controls":[{"name":"peeping","x":400.0,"y":-600.0}]})"));
    const std::pair<std::string, std::string> refusals[] = {
        {"hidden", "is hidden"}, {"away", "off the screen"},   {"disabled", "is disabled"},
        {"covered", "lid"},      {"unheard-of", "no control"},
    };
    for (const auto& [name, reason] : refusals) EXPECT_THAT(Say("tap " + name), HasSubstr(reason));
    // A tap by position is not refused by name, but here it lands on the lid and must not reach
    // the control beneath.
    Say("tap 0 0");
    EXPECT_EQ(taps, 0);
    Say("tap peeping");
    // This point is also in the free strip, so both ways of tapping count.
    Say("tap 450.5 -600");
    EXPECT_EQ(taps, 2);
}

/// Draws a colour that it changes without marking its object, as a careless component would.
struct Unmarked : Component {
    void Draw(Painter& painter) const override { painter.Draw(BoxShape{}, painter.Area(), color); }

    Color color;
};

TEST_F(Driving, StopsAtAFrameThatAChangeFailedToMark) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // death statement, and does not go on from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Node careless = Place(Node("careless"), 0, 0);
    Unmarked& unmarked = careless.Add<Unmarked>();
    Show({careless});
    // The statement runs in the child, so the parent's objects keep their colour. The pattern
    // leaves the command's number open but insists on the component and the path of its object.
    EXPECT_DEATH(
        {
            unmarked.color = Color::Hex(0x000000);
            // Anything else that changes repaints the frame, taking the careless object's commands from the last.
            Show({Place(Box(Color()), 0, 900)});
        },
        "differs from one painted afresh at command [0-9]+, which .*Unmarked of stage/.*/careless paints afresh");
}

TEST_F(Driving, MalformedCommandsAreRefusedAndTakeNoTime) {
    const double before = GameTime::Now();
    // Some of these do parse as numbers: `nan` and `1e30` must be refused for their value, and
    // `1s` for what follows the number.
    for (const char* line : {"wait", "wait -1", "wait nan", "wait 1s", "wait 1e30", "look up", "tap", "tap 1 two",
                             "drag 1 2 3", "key z", "touches 1.5", "focus", "pause maybe", "shot", "\xFF"}) {
        EXPECT_THAT(Say(line), ::testing::StartsWith(R"({"ok":false,"error":")")) << line;
    }
    // `/dev/null` is not a folder, so no file can be created below it. The command is well formed
    // and fails when it is carried out.
    EXPECT_THAT(Say("shot /dev/null/a.png"), HasSubstr(R"("ok":false)"));
    // Equality is exact, as not even one frame may have passed.
    EXPECT_EQ(GameTime::Now(), before);
}

TEST_F(Driving, WhilePausedOnlyTheCalendarMovesAndAReplyIsKept) {
    const double gameStart = GameTime::Now();
    const auto start = Host().clock.UtcNow();
    Call("/chat");
    Say("pause on");
    Say("wait 90");
    EXPECT_THAT(Say("tap 0 0"), HasSubstr("paused"));
    // The reply must not be delivered during the pause, however long that lasts; it arrives once
    // the game goes on.
    EXPECT_FALSE(state);
    Say("pause off");
    Say("wait 10");
    EXPECT_EQ(state, RequestState::Finished);
    EXPECT_NEAR(GameTime::Now() - gameStart, 10, 0.1);
    // The calendar moved through both waits, 90 + 10 seconds, and the game through the second
    // alone.
    EXPECT_NEAR(std::chrono::duration<double>(Host().clock.UtcNow() - start).count(), 100, 0.1);
}

TEST_F(Driving, ACallTakesNoGameTimeUnlessItHangsAndThenItTimesOut) {
    Call("/chat");
    Wait(2.f / 60);
    // Reading the state also empties it, so that the second half cannot mistake this result for
    // its own.
    EXPECT_EQ(std::exchange(state, std::nullopt), RequestState::Finished);

    Service().Hang("/chat");
    options.patience = std::chrono::milliseconds(200);
    Call("/chat");
    // 29 seconds are too few and 31 enough, which places the timeout between them in game time.
    Wait(29);
    EXPECT_FALSE(state);
    Wait(2);
    EXPECT_EQ(state, RequestState::TimedOut);
}

}  // namespace
}  // namespace Solitaire::Testing
