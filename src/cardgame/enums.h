#pragma once

#include "service/kestrune.h"

/// The numbers of the rule choices are stored in saved games.
namespace Kestrune::Model::Enum {

enum class DeckType {
    /// A tableau pile.
    DECK_TYPE_BOTTOM = 1,
    /// A foundation.
    DECK_TYPE_ACE = 2,
    /// The stock.
    DECK_TYPE_PACK = 3,
    DECK_TYPE_WASTE = 4,
    DECK_TYPE_FREECELL = 5,
    DECK_TYPE_EMPTY = 99,
};

enum class HandOrientation { RIGHT, LEFT };

/// How many cards a tap on Klondike's stock draws.
enum class DeckRule { ONE_RULE, THREE_RULE };
enum class KlondikeDifficultyType { Random, Easy };

enum class SpiderSuitsType { OneSuit, TwoSuits, FourSuits };

/// The value is the number of cells.
enum class FreecellAmountType { OneFreeCell = 1, TwoFreeCell = 2, FourFreeCell = 4 };
enum class FreecellDifficultyType { Random, Easy };

}  // namespace Kestrune::Model::Enum

namespace Kestrune::Controller {

using namespace Model::Enum;

/// The distances by which piles spread their cards.
enum class DeckSpacesTypes {
    DECK_SPACE_VERTICAL_BOTTOM_OPENED = 1,
    DECK_SPACE_VERTICAL_BOTTOM_CLOSED,
    DECK_SPACE_HORIONTAL_WASTE,
    DECK_SPACE_VERTICAL_ACE,
    DECK_SPACE_VERTICAL_FREECELL,
    DECK_PACK_HORIZONTAL,
};

}  // namespace Kestrune::Controller
