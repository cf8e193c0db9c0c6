#pragma once

#include <optional>
#include <string_view>

#include "cardgame/undo_data.h"

namespace Kestrune::Controller {

/// What a table holds under one choice of rules.
struct TableShape {
    int cards = 0;
    int suits = kSuitCount;
    /// The free cells included, which come last.
    int piles = 0;
    int freeCells = 0;
};

/// Why a saved game cannot be played on such a table; nothing if it can, with every step of its history.
std::optional<std::string_view> FindDamage(const UndoData& game, const TableShape& table);

}  // namespace Kestrune::Controller
