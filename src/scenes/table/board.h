#pragma once

#include <string_view>

#include "engine/node.h"

namespace Kestrune::Controller {
class AutoCompleteManager;
class CardLogic;
class GameManager;
class HintManager;
class UndoPerformer;
}  // namespace Kestrune::Controller

namespace Solitaire::Scenes {

enum class Variant { Klondike, Spider, Freecell };

/// What the board leaves free of the screen, for the score strip and the bottom bar.
inline constexpr float kBoardTopInset = 540, kBoardBottomInset = 440;

/// The piles and cards of a table, with the components that play on them.
struct Board {
    /// Fills the screen. It belongs in the card layer, active, and in front of whatever a dragged card should cover.
    Node node;
    /// Of the variant's own class, which has the fields for the rule toggles.
    Ref<Kestrune::Controller::CardLogic> logic;
    /// The buttons of these three are left to the caller, who may do without any of them.
    Ref<Kestrune::Controller::HintManager> hints;
    Ref<Kestrune::Controller::AutoCompleteManager> autoComplete;
    Ref<Kestrune::Controller::UndoPerformer> undo;
};

/// Also wires the board and `game` to each other. The scene must have a `CardShirtManager`. `pileCodes` names
/// Klondike's piles in the moves it posts: foundations, tableau, waste, stock.
Board BuildBoard(Variant variant, Kestrune::Controller::GameManager& game, std::string_view pileCodes);

}  // namespace Solitaire::Scenes
