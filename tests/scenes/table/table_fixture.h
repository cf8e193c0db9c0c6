#pragma once

#include <string>
#include <vector>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "engine/scene_object.h"
#include "service/match_player.h"
#include "support/game/test_game.h"

namespace Solitaire::Testing {

/// The game, started and at home, with the steps that the tests of the tables share.
class TableFixture : public ::testing::Test {
protected:
    static constexpr int kLobby = 1, kMatchTable = 2;
    /// Long enough for a window to close, and for what it uncovers to settle.
    static constexpr float kSettle = 1;

    void SetUp() override { ASSERT_TRUE(game.WaitForControl("play-free")); }

    /// The easy deal, from home's button.
    void StartFreeMatch(int opponentScore = 100);
    /// A match against "Juniper" that the service knows nothing of, for a test that supplies the replies.
    void StartMadeUpMatch(GameScripts::GameMode mode, const std::string& deal);
    /// From home, by one of "klondike", "spider" and "freecell". The tutorial counts as seen.
    void OpenOffline(const std::string& name);

    /// Drags the first `count` moves of the easy deal, or all of them.
    void PlayEasyDeal(std::size_t count = 1000);
    void TapStock() { game.Tap(Logic().PackDeck->Position()); }
    void GiveUp();
    void GoBack();

    static Kestrune::Controller::GameManager& Manager() { return *Kestrune::Controller::GameManager::Instance(); }
    static Kestrune::Controller::CardLogic& Logic() { return *Manager()._cardLogic; }
    /// Every pile's cards by their codes, the hidden ones in brackets.
    static std::string Layout();
    std::vector<std::string> Posts(const std::string& path);

    TestGame game{GameOptions{.config = R"({"match_minutes": 1})"}};
};

}  // namespace Solitaire::Testing
