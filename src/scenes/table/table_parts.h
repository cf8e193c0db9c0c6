#pragma once

#include "cardgame/game_manager.h"
#include "scenes/table/board.h"

class StatisticsController;

namespace Kestrune::Controller {
class CardShirtManager;
}

/// The pieces that table_scene.cpp puts together. Each wires itself to the components that drive it.
namespace Solitaire::Scenes {

using Kestrune::Controller::GameManager;

/// What the pieces of one table are built around; it lasts only as long as the building.
struct Table {
    Variant variant;
    GameManager& game;
    StatisticsController& statistics;
    Kestrune::Controller::CardShirtManager& visuals;
    Board board;
};

const char* VariantName(Variant variant);

Node ScoreStrip(const Table& table);
Node BottomBar(const Table& table);
Node AutoCompleteButton(const Table& table);

Node NewGameWindow(const Table& table);
Node ContinueWindow(GameManager& game);
Node PauseWindow(GameManager& game);
Node ExitWindow(GameManager& game);
Node RefusedDealWindow(GameManager& game);
Node AdsWindow(GameManager& game);
Node Splash();

/// A window that fills the screen, with a way back in its header.
Node PageWindow(std::string title, std::string backName, Action back, const Node& content);
Node SettingsWindow(const Table& table);
Node StatisticsWindow(const Table& table);
Node RulesWindow(const Table& table);
Node TutorialWindow(const Table& table);

Node MatchResultWindow(GameManager& game);
Node OfflineEndWindow(const Table& table);

}  // namespace Solitaire::Scenes
