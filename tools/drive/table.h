#pragma once

#include <string>
#include <vector>

#include "drive/driver.h"
#include "engine/json.h"

/// The card table of the current scene. Piles are named by their positions in `TableView::piles`.
namespace Solitaire::Drive {

struct CardView {
    std::string code;
    bool up = false;
    /// A point of the card that the cards above it leave free; its centre, if they leave nothing.
    float x = 0, y = 0;
    JSON_FIELDS(code, up, x, y)
};

struct PileView {
    /// foundation, tableau, waste, stock or cell.
    std::string kind;
    float x = 0, y = 0;
    /// Bottom first.
    std::vector<CardView> cards;
    JSON_FIELDS(kind, x, y, cards)
};

struct TableView {
    bool ok = true;
    int score = 0, steps = 0, time = 0;
    bool over = false;
    std::vector<PileView> piles;
    JSON_FIELDS(ok, score, steps, time, over, piles)
};

Result<TableView> ReadTable();

/// Drags a card, by a point at which it shows, onto a pile. Whether the table takes the drop makes no difference.
Outcome MoveCard(Driver& driver, int from, int index, int to);

}  // namespace Solitaire::Drive
