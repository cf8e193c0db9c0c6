/*
 * Walks through the lobby's slides by their controls and checks what a visit causes: requests for
 * the account, location lookups counted in the log, sounds, and a screen that comes to rest. Other
 * tests run the lobby with no service address, or with the update and maintenance slides on top.
 * Requests and sounds are cleared just before the step under test, while lookups are compared with
 * an earlier count because the log keeps growing.
 */
#include "lobby_test.h"
#include "screens/shell/gui_slider.h"
#include "service/velquin_connect.h"

namespace Solitaire::Testing {
namespace {

using Navigation = LobbyTest;
using GameScripts::VelquinConnect;
using GUI::GuiSlider;

// Moves on by one character after each find, so overlapping pieces count too: "aa" is found twice
// in "aaa".
std::size_t Count(const std::string& text, std::string_view piece) {
    std::size_t count = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

TEST_F(Navigation, EverySlideHasAWayBackAndComesToRest) {
    // Each control lies on the slide that the row before it leads to, so the rows cannot be
    // reordered freely.
    const std::pair<const char*, const char*> tour[] = {
        {"play-paid", "playformoney"}, {"playformoney-back", "play"}, {"way-tournament", "tournament"},
        {"tournament-back", "home"},   {"open-play", "play"},         {"way-beat-the-score", "beatthescore"},
        {"beatthescore-back", "home"}, {"home-deposit", "deposit"},   {"deposit-back", "home"},
        {"footer-home", "home"},
    };
    StartAsMember();
    for (const auto& [control, slide] : tour) {
        SCOPED_TRACE(control);
        service.ForgetRequests();
        Follow({control});
        EXPECT_EQ(game.Slide(), slide);
        EXPECT_EQ(Sent("account"), 1u);
        const bool atHome = game.Slide() == "home";
        EXPECT_EQ(bool(game.Shows("PLAY OFFLINE")), atHome);
        EXPECT_EQ(bool(game.CanTap("footer-home")), atHome);
        EXPECT_TRUE(IsStill());
    }
    // Back at home leads to a screen with a start control, which brings the lobby up again.
    game.Press(Key::Back);
    Follow({"start"});
    EXPECT_TRUE(game.WaitForControl("play-free"));
}

TEST_F(Navigation, OnlyBecomingCurrentMovesASlideOrChecksTheLocation) {
    constexpr std::string_view kLookup = "Checking geolocation!!!";
    StartAsMember();
    GuiSlider& navigator = *GuiSlider::Instance();
    const auto lookups = [&] { return Count(game.Log(), kLookup); };
    const std::size_t before = lookups();

    navigator.OpenPlayForMoneyPopUp();
    game.Wait(0.5f);
    EXPECT_TRUE(game.CanTap("tier-1-play"));
    navigator.ClosePlayForMoneyPopUp();
    game.Wait(0.5f);
    EXPECT_EQ(lookups(), before) << "a pop-up checked the location";

    // Raised inside the first check of each round, so the first visit expects one lookup more than
    // before and the second expects two.
    std::size_t visits = 0;
    // The first visit starts at home. Going back from the chooser ends on the play slide, which is
    // why the second uses way-paid.
    for (const char* way : {"play-paid", "way-paid"}) {
        Follow({way});
        EXPECT_EQ(lookups(), before + ++visits);
        service.ForgetRequests();
        game.Sounds().clear();
        // Showing the current slide again asks for the account but must not look up the location,
        // play a sound or start a movement.
        navigator.ShowGuiSlide(navigator.current);
        game.Wait(0.1f);
        EXPECT_EQ(Sent("account"), 1u);
        EXPECT_EQ(lookups(), before + visits) << "showing the current slide again checked the location";
        EXPECT_THAT(game.Sounds(), ::testing::IsEmpty());
        EXPECT_TRUE(IsStill());
        Follow({"playformoney-back"});
    }

    // Naming a slide current shows nothing of it: it only asks for the account.
    service.ForgetRequests();
    game.Sounds().clear();
    const Ref<GUI::GuiSlide> home = navigator.Find("home");
    navigator.SetCurrent(home);
    game.Wait(0.1f);
    EXPECT_EQ(navigator.current, home);
    // The play slide is still the one on screen, although home is now named as current.
    EXPECT_TRUE(game.CanTap("way-tournament"));
    EXPECT_FALSE(game.CanTap("offline-spider"));
    EXPECT_FALSE(home->GetIsActive());
    EXPECT_EQ(Sent("account"), 1u);
    EXPECT_THAT(game.Sounds(), ::testing::IsEmpty());
    EXPECT_TRUE(IsStill());
}

TEST_F(Navigation, OpensTheOfflineTablesWithoutAService) {
    game.options.config = R"({"api_url": "", "version_url": ""})";
    // The three tables are expected at scenes 3, 4 and 5, in the order of the list.
    int scene = 3;
    for (const char* table : {"offline-klondike", "offline-spider", "offline-freecell"}) {
        StartAsGuest();
        game.Tap(table);
        EXPECT_TRUE(game.WaitForScene(scene++));
        // Each round needs a stopped game, since StartAsGuest starts it again.
        game.Stop();
    }
}

TEST_F(Navigation, WithoutAServiceAnOnlineActionSaysThatNoneIsSetUp) {
    game.options.config = R"({"api_url": "", "version_url": ""})";
    const std::pair<const char*, std::function<void()>> actions[] = {
        {"a free match", [&] { Follow({"play-free"}); }},
        {"the history", [&] { Follow({"footer-history"}); }},
        {"a login",
         [&] {
             Follow({"login-logout", "prompt-login"});
             game.Fill("login-email", "ann@example.com");
             game.Fill("login-password", "secret");
             Follow({"login-submit"});
         }},
    };
    for (const auto& [action, take] : actions) {
        SCOPED_TRACE(action);
        StartAsGuest();
        take();
        EXPECT_TRUE(game.WaitForText(GameScripts::kNoServiceText));
        // With no address set up nothing was contacted, so the text must not blame the connection.
        for (const char* blame : {"connection", "could not be reached", "could not be loaded"}) {
            EXPECT_FALSE(game.Shows(blame));
        }
        game.Stop();
    }
}

TEST_F(Navigation, OnlyThePlayerTakesAwayTheUpdateOrTheMaintenanceSlide) {
    // Published before the start, so that the lobby comes up with the update slide.
    service.PublishVersion("0.0.1");
    StartAsMember();
    Follow({"update-game"});
    EXPECT_THAT(game.OpenedUrls(), ::testing::SizeIs(1));

    for (const std::string slide : {"update", "maintenance"}) {
        // Neither call may replace the slide that is on top.
        VelquinConnect::Instance()->ShowMainScreen();
        VelquinConnect::Instance()->ShowLoginScreen();
        game.Wait(1);
        EXPECT_EQ(game.Slide(), slide);
        EXPECT_FALSE(game.Shows("PLAY OFFLINE"));
        Follow({slide + "-back"});
        EXPECT_TRUE(game.CanTap("offline-spider"));

        // Prepares the next round: after the restart the maintenance slide is the one on top.
        service.SetMaintenance(true);
        game.Restart();
        ReachLobby(game);
    }
}

}  // namespace
}  // namespace Solitaire::Testing
