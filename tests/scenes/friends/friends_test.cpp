/*
 * Drives the friends, requests, challenges and add-friend screens by taps and checks the texts
 * shown, the bodies posted and, for names in difficult scripts, the pixels drawn. All tests but
 * the guest's run on the signed-in fixture and steer the service's replies with calls such as
 * Replace, Fail and Stop. Controls carry the index of their row, so once a row has gone, the ones
 * below it answer to lower numbers. For pixels, DrawnScreen takes one picture of the screen and
 * compares parts of it with lines that it rasterises itself.
 */
#include <fmt/core.h>

#include "engine/engine.h"
#include "engine/ui/text.h"
#include "friends_fixture.h"
#include "platform/render/fonts.h"
#include "screens/friends/friend_rows.h"
#include "support/platform/likeness.h"

namespace Solitaire::Testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Friends = FriendsFixture;

/// The screen as it was drawn, in which a text can be compared with the picture of a line of given letters.
class DrawnScreen {
public:
    // The picture is taken here and not again, so the screen has to be at rest, with its rows
    // loaded, before one of these is built.
    explicit DrawnScreen(TestGame& game)
        : _shot(Taken(game)),
          _scale(static_cast<float>(_shot.Size().x) / kScreenSize.x),
          _fonts(*Platform::FileAssets::OfThisProgram()) {}

    /// How unlike `line`, drawn in its font, the ink of `text` is where the two are most alike.
    float Miss(const Text& text, std::string_view line) {
        const Rect rect = text.Object().WorldRect();
        const auto toPixels = [&](Vec2 point) {
            // World points have their origin at the middle of the screen with y upwards, pixels at
            // the top left with y downwards: the world's (-width/2, height/2) becomes pixel (0,
            // 0).
            return Platform::Snap(Vec2(point.x + kScreenSize.x / 2, kScreenSize.y / 2 - point.y) * _scale);
        };
        constexpr int kMargin = 4;
        // As y is turned over, the top left pixel comes from the least x with the greatest y. The
        // margin keeps ink that reaches a little past the text's rectangle.
        const Platform::Bitmap ink =
            InkOf(_shot, {toPixels({rect.min.x, rect.max.y}) - kMargin, toPixels({rect.max.x, rect.min.y}) + kMargin});
        const Platform::Bitmap drawn = _fonts.Rasterise(line, text.Style().font, _scale)->bitmap;
        // The last argument is the number of heights at which the drawn line fits within the ink:
        // 40 rows of ink and a line of 32 leave 9.
        return BestPlace(ink, drawn, 0, ink.Size().y - drawn.Size().y + 1).miss;
    }

private:
    static Platform::Bitmap Taken(TestGame& game) {
        const std::filesystem::path file = game.DataFolder() / "screen.png";
        game.Shot(file);
        return *Platform::Bitmap::Load(file);
    }

    // The order of these members matters, since they are initialised in it: the scale is worked
    // out from the shot's width.
    Platform::Bitmap _shot;
    float _scale;
    Platform::Fonts _fonts;
};

TEST(FriendsOfAGuest, LoadNothingByThemselvesAndLeadToTheLogin) {
    TestGame game;
    ASSERT_TRUE(ReachLobby(game));
    EXPECT_EQ(game.Slide(), "home");
    for (const char* tile : {"open-friends", "open-challenges"}) {
        game.Tap(tile);
        EXPECT_TRUE(game.WaitForControl("prompt-login"));
        // The button's name is built from whichever slide is open, so the test does not depend on
        // where a guest is sent.
        game.Tap(game.Slide() + "-back");
        ASSERT_TRUE(game.WaitForSlide("home"));
    }
    // Checked last, so that it covers the start of the lobby as well as the visits to both tiles.
    for (const char* path : {"friends/list", "friends/requests", "friends/sendrequests", "friends/challenges"}) {
        EXPECT_THAT(game.Service().Requests(path), IsEmpty()) << path;
    }
}

TEST_F(Friends, RequestsAreAcceptedAndDeclinedAndTheBadgeCountsThem) {
    Go({"open-friends"});
    EXPECT_TRUE(Reads("Quentin"));
    // The second tap falls on the same spot, where Saskia's row may have moved up by then. She
    // must stay unanswered.
    DoubleTap("request-accept-0");
    EXPECT_FALSE(Reads("Quentin"));
    EXPECT_TRUE(Reads("Saskia"));
    EXPECT_THAT(game.Texts(), Contains("1").Times(2)) << "the badge, and the renumbered row";

    Go({"request-decline-0"});
    EXPECT_TRUE(Reads("No requests waiting"));
    // With nothing waiting the badge goes away instead of showing a zero.
    EXPECT_FALSE(Reads("0"));
    // ElementsAre fixes the number too: the double tap posts one acceptance, and the decline
    // follows it.
    EXPECT_THAT(Bodies("friends/manage"), ElementsAre(HasSubstr(R"("confirmed":"true","denied":"false")"),
                                                      HasSubstr(R"("confirmed":"false","denied":"true")")));
    Go({"friends-back", "open-friends"});
    // Index 4 is a fifth friend, after the four that the member starts with, so Quentin has joined
    // the list.
    EXPECT_TRUE(game.CanTap("friend-challenge-4"));
    EXPECT_TRUE(Reads("Quentin"));
    EXPECT_FALSE(Reads("Saskia"));
}

TEST_F(Friends, OfTwoQuickAnswersEachReplyActsOnItsOwnRow) {
    Go({"open-friends"});
    WhileUnanswered("friends/manage", [&] {
        DoubleTap("request-accept-0");
        // The first call must have arrived before Fail changes the reply for the path, or
        // Quentin's answer could fail as well.
        ASSERT_TRUE(service.AwaitRequests("friends/manage", 1));
        service.Fail("friends/manage");
        // Quentin's row is still there while his answer is pending, so Saskia is still at index 1.
        Go({"request-accept-1"});
        ASSERT_TRUE(service.AwaitRequests("friends/manage", 2));
    });
    EXPECT_THAT(Bodies("friends/manage"), SizeIs(2));
    EXPECT_FALSE(Reads("Quentin"));
    EXPECT_TRUE(Reads("Saskia"));
    // Quentin's row has gone and Saskia has moved up to index 0. Her failed answer left the row
    // usable, and the path was healed at the end of WhileUnanswered.
    Go({"request-accept-0"});
    EXPECT_FALSE(Reads("Saskia"));
}

TEST_F(Friends, AFriendGoesOnlyOnceThePlayerAndTheServiceHaveAgreed) {
    OpenFriendsList();
    // A finger's double tap on each row in turn, as one of them lies where the confirmation comes up.
    for (const char* row : {"friend-remove-0", "friend-remove-2", "friend-remove-3"}) {
        DoubleTap(row);
        // The second tap may have landed on a button of the window itself, so the window is closed
        // only if it is still open.
        if (game.CanTap("remove-friend-no")) Go({"remove-friend-no"});
    }
    Go({"friend-remove-1"});
    EXPECT_THAT(game.Texts(), ::testing::IsSupersetOf({"Remove this friend?", "Ines"}));
    Go({"remove-friend-no"});
    // Neither the double taps nor the "no" may have posted anything.
    EXPECT_THAT(Bodies("friends/remove"), IsEmpty());

    // The failure lasts for one call: the first try leaves Ines in place, the second removes her,
    // and together they make the two bodies counted below.
    service.Fail("friends/remove", 400, 1);
    Go({"friend-remove-1", "remove-friend-yes"});
    EXPECT_TRUE(Reads("Ines"));

    Go({"friend-remove-1", "remove-friend-yes"});
    EXPECT_THAT(Bodies("friends/remove"), SizeIs(2));
    EXPECT_FALSE(Reads("Ines"));
    // Three friends are left, numbered 1 to 3.
    EXPECT_FALSE(Reads("4"));
    EXPECT_THAT(game.Texts(), Contains("2").Times(2)) << "the second row, and the untouched badge";
}

TEST_F(Friends, SentRequestsSkipBlankNamesAndSayWhenNoRowShows) {
    Go({"open-friends", "requests-shown", "requests-shown-1"});
    EXPECT_TRUE(Reads("Odile") && Reads("Bruno"));
    EXPECT_FALSE(Reads("Quentin"));

    service.Replace("friends/sendrequests", R"({"friends":[{"name":" "},{"id":"x","name":"Wren"}]})");
    // Nothing picks the sent requests again here, so the choice has to outlast leaving the slide.
    Go({"friends-back", "open-friends"});
    // The blank entry takes no number: Wren is second in the reply but stands in row 1.
    EXPECT_TRUE(Reads("Wren") && Reads("1"));
    EXPECT_FALSE(Reads("No requests sent"));

    // Two entries arrive and neither makes a row, so the message has to go by the rows shown and
    // not by the length of the reply.
    service.Replace("friends/sendrequests", R"({"friends":[{"name":" "},{"name":""}]})");
    Go({"friends-back", "open-friends"});
    EXPECT_TRUE(Reads("No requests sent"));
}

TEST_F(Friends, TheNextMemberSeesNothingOfTheLastOnesLists) {
    Go({"open-friends", "friends-tab-list", "friends-back", "login-logout"});
    // With these calls failing, a name or count on the new member's screens could only be left
    // over from the member before.
    for (const char* path : {"friends/list", "friends/requests", "friends/challenges"}) service.Fail(path);
    ASSERT_TRUE(LogIn(game, service.RegisterMember("Wren", 0)));
    Go({"open-friends"});
    EXPECT_FALSE(Reads("Quentin") || Reads("2"));
    Go({"friends-tab-list"});
    EXPECT_FALSE(Reads("Marlow"));
    Go({"friends-back", "open-challenges"});
    EXPECT_TRUE(Reads("This could not be loaded"));
    EXPECT_FALSE(Reads("No challenges sent")) << "nothing is known of the new member's challenges";
}

TEST_F(Friends, ARequestsListThatFailedInAnOutageFillsInWhenAnotherCallIsAnswered) {
    service.Stop();
    Go({"footer-help", "open-friends"});
    EXPECT_TRUE(Reads("This could not be loaded"));
    EXPECT_FALSE(Reads("No requests waiting"));

    service.Replace("friends/requests", R"({"friends":[{"id":7,"friend_id":"f-7","name":"Yannick"}]})");
    // Cleared while the service is down, so that the count at the end takes in only calls made
    // after its return.
    service.ForgetRequests();
    service.Start();
    // The list's tab gives the service a call to answer. The failed requests are to be asked for
    // again once, and not a second time on the way back to their own tab.
    Go({"friends-tab-list", "friends-tab-requests"});
    EXPECT_TRUE(Reads("Yannick"));
    EXPECT_FALSE(Reads("This could not be loaded"));
    EXPECT_EQ(service.Requests("friends/requests").size(), 1u);
}

TEST_F(Friends, AddingByNameSaysHowItWentAndThenClears) {
    constexpr char kRefused[] = "Please Enter a valid username";
    const struct {
        const char *name, *status;
        // A running total, as Bodies counts from the start of the test: the blank name is refused
        // without a call, "Nobody" makes the first post and "Kenji" the second.
        std::size_t postsSoFar;
    } cases[] = {{"   ", kRefused, 0}, {"Nobody", kRefused, 1}, {"Kenji", "Friend Request Sent Successfully..", 2}};
    Go({"open-friends", "friends-add"});
    for (const auto& [name, status, postsSoFar] : cases) {
        SCOPED_TRACE(name);
        game.Fill("add-friend-name", name);
        Go({"add-friend-send"});
        EXPECT_TRUE(Reads(status));
        EXPECT_THAT(Bodies("friends/add"), SizeIs(postsSoFar));
        // Within this second both the status and the typed name must clear, which leaves the field
        // empty for the next case.
        game.Wait(1);
        EXPECT_FALSE(Reads(status) || Reads(name));
    }
    Go({"add-friend-back", "friends-tab-list"});
    EXPECT_TRUE(Reads("Kenji"));
}

TEST_F(Friends, ANameThatGetsNoReplyStaysForAnotherTryAsTheWordClears) {
    Go({"open-friends", "friends-add"});
    service.HangUp("friends/add");
    game.Fill("add-friend-name", "Kenji");
    game.Press(Key::Enter);
    ASSERT_TRUE(game.WaitForText("No connection"));
    game.Wait(1);
    EXPECT_FALSE(game.Shows("No connection"));
    // Only a reply clears the field. Without one the name stays, so that it need not be typed
    // again.
    EXPECT_TRUE(Reads("Kenji"));

    // Each word stays its second, whatever an earlier tap had set going.
    game.Tap("add-friend-send");
    ASSERT_TRUE(game.WaitForText("No connection"));
    game.Wait(0.6f);
    game.Tap("add-friend-send");
    ASSERT_TRUE(game.WaitForText("No connection"));
    // Now 1.2 seconds have passed since the first word and 0.6 since the second. A timer left over
    // from the first would have cleared the text already; the second's own runs out in the next
    // half second.
    game.Wait(0.6f);
    EXPECT_TRUE(game.Shows("No connection"));
    game.Wait(0.5f);
    EXPECT_FALSE(game.Shows("No connection"));
    EXPECT_TRUE(Reads("Kenji"));
}

TEST_F(Friends, SharingTheInvitationCopiesItAndSaysSo) {
    Go({"open-friends", "friends-add", "add-friend-share"});
    EXPECT_THAT(game.Clipboard(), AllOf(HasSubstr(service.Url()), HasSubstr("/invite/solitaire/")));
    EXPECT_TRUE(game.Shows("Link copied"));
}

TEST_F(Friends, TheResultWindowHandsTheOpponentToTheAddFriendPanel) {
    game.Tap("play-free");
    ASSERT_TRUE(EndMatch(game));
    // The opponent's name is not known beforehand, so the window's texts are kept and the posted
    // body is later matched against them.
    const std::vector<std::string> resultTexts = game.Texts();
    game.Tap("result-add-friend");
    ASSERT_TRUE(ReachLobby(game));
    ASSERT_EQ(game.Slide(), "add-friend");
    Go({"add-friend-send"});

    const std::vector<std::string> bodies = Bodies("friends/add");
    ASSERT_THAT(bodies, SizeIs(1));
    // For the text Ada this asks for exactly {"username":"Ada"}.
    const auto isPosted = [&](const std::string& text) { return bodies[0] == R"({"username":")" + text + "\"}"; };
    EXPECT_THAT(resultTexts, Contains(::testing::Truly(isPosted)));

    Go({"add-friend-back", "friends-back", "play-free"});
    // This match is left without a tap on the add-friend button, so the lobby has to open on its
    // home slide.
    ASSERT_TRUE(LeaveMatch(game));
    EXPECT_EQ(game.Slide(), "home") << "a hand-over is used once";
}

TEST_F(Friends, NamesInEveryScriptShowInTheListWithTheirInitials) {
    service.Replace("friends/list", R"({"friends":[{"id":1,"friend_id":"a","name":"مريم"},
        {"id":2,"friend_id":"b","name":"דוד"},{"id":3,"friend_id":"c","name":"Ali علي 42"},
        {"id":4,"friend_id":"d","name":"🎲 Sam"}]})");
    OpenFriendsList();
    DrawnScreen screen(game);

    int checked = 0;
    for (const Text* text : FindAll<Text>()) {
        const std::string& shown = text->GetText();
        // The other slides are parked out of sight.
        const Rect rect = text->Object().WorldRect();
        const Rect screenRect = Rect::Around(Vec2(0), kScreenSize);
        const bool onScreen = screenRect.Contains(rect.min) && screenRect.Contains(rect.max);
        // UTF-8 writes characters outside ASCII in bytes with the top bit set, which are negative
        // in a signed char. Plain ASCII texts are passed over, and so are empty ones, for which
        // all_of holds.
        if (!text->Object().IsActiveInScene() || !onScreen ||
            std::ranges::all_of(shown, [](char byte) { return byte > 0; })) {
            continue;
        }
        SCOPED_TRACE(shown);
        ++checked;
        // Unassigned, so no font has it.
        EXPECT_GT(screen.Miss(*text, "\u0378"), 0.5f) << "a box stands in for a letter";
    }
    // Four names, and the initials of all but the one that starts in Latin.
    EXPECT_EQ(checked, 7);
}

TEST_F(Friends, NamesThatHideOrTurnTheirLettersAreDrawnByWhatTheyShow) {
    // U+202E asks for the letters after it to be drawn from right to left, by which abc, the
    // control and gnp.exe would pass for abcexe.png. The row has to draw the letters as they are
    // stored, abcgnp.exe.
    const struct {
        const char* name;
        /// What the row draws, and what the name would pass for if its controls were obeyed.
        const char* shown;
        // Empty where no letters are left that could pass for another name, which skips the second
        // comparison.
        const char* imitated;
        // The first letter shown, as a capital: ijneK gives I, and a name without a visible letter
        // becomes Player and gives P.
        const char* initial;
    } names[] = {
        {"Kenji", "Kenji", "ijneK", "K"},
        {"\u202EijneK", "ijneK", "Kenji", "I"},
        {"\u2067Kenji\u2069", "Kenji", "ijneK", "K"},
        {"Ken\u200Bji", "Kenji", "ijneK", "K"},
        {"abc\u202Egnp.exe", "abcgnp.exe", "abcexe.png", "A"},
        {"\u200B\u202E\u2066", "Player", "", "P"},
    };
    std::string list;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        list += fmt::format(R"({}{{"id":{},"friend_id":"f{}","name":"{}"}})", i ? "," : "", i, i, names[i].name);
    }
    service.Replace("friends/list", R"({"friends":[)" + list + "]}");
    OpenFriendsList();
    DrawnScreen screen(game);

    std::size_t checked = 0;
    for (const auto* row : FindAll<GUI::MyAccount::MyFriendsData>()) {
        // Rows are matched by the raw name with its controls, which differs in every case, so
        // their order in the list does not matter.
        const auto each = std::ranges::find(names, row->FriendName, [](const auto& name) { return name.name; });
        ASSERT_NE(each, std::end(names));
        SCOPED_TRACE(each->shown);
        ++checked;
        const Text& name = *row->nameField;
        // Found by its place in the row, inside the first child beside the name. A layout that
        // puts another child first breaks this line.
        const Text& initial = *name.Object().Parent()->Children().front()->GetInChildren<Text>();
        EXPECT_EQ(initial.GetText(), each->initial);
        EXPECT_LT(screen.Miss(name, each->shown), 0.15f) << "it draws what it shows";
        if (*each->imitated) {
            EXPECT_GT(screen.Miss(name, each->imitated), 0.4f) << "it does not draw what it would pass for";
        }
    }
    // Without this count the loop would also pass if some rows, or all of them, were missing.
    EXPECT_EQ(checked, std::size(names));
}

}  // namespace
}  // namespace Solitaire::Testing
