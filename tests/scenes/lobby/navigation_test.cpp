#include "lobby_test.h"
#include "service/velquin_connect.h"

namespace Solitaire::Testing {
namespace {

using Navigation = LobbyTest;
using GameScripts::VelquinConnect;

TEST_F(Navigation, EverySlideHasAWayBackAndComesToRest) {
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
    game.Press(Key::Back);
    Follow({"start"});
    EXPECT_TRUE(game.WaitForControl("play-free"));
}

TEST_F(Navigation, OpensTheOfflineTablesWithoutAService) {
    game.options.config = R"({"api_url": "", "version_url": ""})";
    int scene = 3;
    for (const char* table : {"offline-klondike", "offline-spider", "offline-freecell"}) {
        StartAsGuest();
        game.Tap(table);
        EXPECT_TRUE(game.WaitForScene(scene++));
        game.Stop();
    }
}

TEST_F(Navigation, OnlyThePlayerTakesAwayTheUpdateOrTheMaintenanceSlide) {
    service.PublishVersion("0.0.1");
    StartAsMember();
    Follow({"update-game"});
    EXPECT_THAT(game.OpenedUrls(), ::testing::SizeIs(1));

    for (const std::string slide : {"update", "maintenance"}) {
        VelquinConnect::Instance()->ShowMainScreen();
        VelquinConnect::Instance()->ShowLoginScreen();
        game.Wait(1);
        EXPECT_EQ(game.Slide(), slide);
        EXPECT_FALSE(game.Shows("PLAY OFFLINE"));
        Follow({slide + "-back"});
        EXPECT_TRUE(game.CanTap("offline-spider"));

        service.SetMaintenance(true);
        game.Restart();
        ReachLobby(game);
    }
}

}  // namespace
}  // namespace Solitaire::Testing
