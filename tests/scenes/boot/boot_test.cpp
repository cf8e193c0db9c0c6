/*
 * Covers the way into the game and what lies over it: the title page, the developer hub, the
 * message window and the notice about settings that can't be saved. Scene 0 is the one with the
 * start button and scene 1 the lobby that follows it. The disk test works on the limits of the
 * whole process, so it puts them back as soon as the write is done.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>

#include "support/game/test_game.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::Testing {
namespace {

TEST(BootTest, TheBackKeyLeadsToATitlePageThatStartsTheGameAgain) {
    TestGame game;
    game.Wait(0.5f);
    // Pressed while the game is still loading, the key must neither bring up the start button nor
    // stop the lobby from coming.
    game.Press(Key::Back);
    EXPECT_FALSE(game.CanTap("start"));
    ASSERT_TRUE(game.WaitForScene(1));
    game.Wait(1);

    game.Press(Key::Back);
    ASSERT_TRUE(game.WaitForScene(0));
    // Long enough to show that the title page waits for a tap and doesn't go on by itself.
    game.Wait(3);
    EXPECT_EQ(game.Scene(), 0);
    game.Tap("start");
    ASSERT_TRUE(game.WaitForScene(1));
    EXPECT_THAT(game.Sounds(), ::testing::Contains("Sounds/click"));
    EXPECT_THAT(game.Log(), ::testing::Not(::testing::HasSubstr("another instance")));
}

TEST(BootTest, TheDeveloperHubTakesThePlaceOfTheLobby) {
    TestGame game({.devHub = true});
    EXPECT_TRUE(game.WaitForScene(6));
}

TEST(BootTest, AMessageShowsOnlyTheAnswersItTakes) {
    TestGame game;
    ASSERT_TRUE(game.WaitForScene(1));
    bool refused = false;
    // Two handlers are given, for yes and no, so there must be no cancel to tap.
    GameUtils::GuiController::Instance()->ShowMessageWithYesNoButton("Really?", "There is no way back.", Unowned([] {}),
                                                                     Unowned([&] { refused = true; }));
    game.Wait(0.5f);
    EXPECT_TRUE(game.Shows("There is no way back."));
    EXPECT_FALSE(game.CanTap("message-cancel"));
    game.Tap("message-no");
    game.Wait(0.5f);
    EXPECT_TRUE(refused);
}

/// Stores a setting while the disk takes no more.
void StoreOnAFullDisk(TestGame& game) {
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    // A file size limit of 0 makes writes fail. Only the soft limit is lowered, because a process
    // without privileges could not raise the hard one again.
    const rlimit full{0, room.rlim_max};
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    game.Settings().SetString("probe", std::string(10'000, 'x'));
    setrlimit(RLIMIT_FSIZE, &room);
}

TEST(BootTest, TheFirstSettingThatCannotBeSavedIsToldOnScreenOnce) {
    constexpr char kNotice[] = "NOTHING WILL BE SAVED ON THIS DEVICE";
    TestGame game;
    ASSERT_TRUE(game.WaitForScene(1));
    game.Wait(1);
    EXPECT_FALSE(game.Shows(kNotice));

    StoreOnAFullDisk(game);
    game.Wait(0.1f);
    EXPECT_TRUE(game.Shows(kNotice));
    // The notice must leave the buttons usable.
    EXPECT_TRUE(game.CanTap("offline-klondike"));
    game.Wait(6);
    EXPECT_FALSE(game.Shows(kNotice));

    // A setting that can be saved in between must not make the notice come up again.
    game.Settings().SetInt("other", 1);
    StoreOnAFullDisk(game);
    game.Wait(0.1f);
    EXPECT_FALSE(game.Shows(kNotice));
}

}  // namespace
}  // namespace Solitaire::Testing
