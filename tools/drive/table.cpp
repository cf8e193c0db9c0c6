/*
 * Reads the card table into a view and moves cards on it by dragging, as a player would. ReadTable
 * and MoveCard both start from the current GameManager and fail if there is none. ShowingPoint
 * serves both: it gives the view its card positions and the drag its grip. Piles and cards are
 * numbered by their place in the game's own arrays, so numbers from ReadTable fit MoveCard as long
 * as the table has not changed.
 */
#include "drive/table.h"

#include <cmath>

#include <fmt/core.h>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "engine/engine.h"

namespace Solitaire::Drive {
namespace {

using namespace Kestrune::Controller;

const Failure kNoTable{"there is no card table in this scene"};

const char* KindOf(const Deck& pile) {
    if (pile.IsFoundation()) return "foundation";
    if (pile.IsTableau()) return "tableau";
    if (pile.IsWaste()) return "waste";
    return pile.IsStock() ? "stock" : "cell";
}

/// The middle of the strip that the next card leaves, wherever that lies.
Vec2 ShowingPoint(const Deck& pile, int index) {
    const Card& card = *pile.CardsArray[index];
    if (index + 1 == pile.CardsCount()) return card.Position();
    const Vec2 size = card.Object().Size();
    const Vec2 shift = pile.CardsArray[index + 1]->Position() - card.Position();
    const auto across = [](float shift, float size) {
        // Per axis, the offset from the card's middle. With a width of 100 and the next card 30 to
        // the right, the visible strip runs from -50 to -20, and (30 - 100) / 2 gives its middle,
        // -35. Zero means that the next card is not shifted on this axis, or lies clear of this
        // one.
        return shift == 0 || std::abs(shift) >= size ? 0 : (shift - std::copysign(size, shift)) / 2;
    };
    return card.Position() + Vec2(across(shift.x, size.x), across(shift.y, size.y));
}

PileView ViewOf(const Deck& pile) {
    PileView view{KindOf(pile), pile.Position().x, pile.Position().y};
    for (int index = 0; index < pile.CardsCount(); ++index) {
        const Card& card = *pile.CardsArray[index];
        const Vec2 point = ShowingPoint(pile, index);
        view.cards.push_back({card.cardCode, card.IsFaceUp(), point.x, point.y});
    }
    return view;
}

Vec2 LandingPlace(const Card& card, const Deck& target) {
    // Far enough to be a drag and no tap, even when the card is to stay where it is.
    const Vec2 step{0, card.Object().Size().y / 4};
    if (card.Deck == &target) return card.Position() - step;
    // On a tableau with cards the aim is a quarter of a card's height away from the top card; on
    // other piles, and on an empty tableau, it is the pile's own position.
    return target.IsTableau() && target.HasCards() ? target.GetTopCard()->Position() - step : target.Position();
}

}  // namespace

Result<TableView> ReadTable() {
    const GameManager* game = GameManager::Instance();
    if (!game) return kNoTable;
    TableView view{
        .score = game->ScoreCount(), .steps = game->StepCount(), .time = game->TimeCount(), .over = game->IsGameOver()};
    for (const auto& pile : game->_cardLogic->AllDeckArray) view.piles.push_back(ViewOf(*pile));
    return view;
}

Outcome MoveCard(Driver& driver, int from, int index, int to) {
    const GameManager* game = GameManager::Instance();
    if (!game) return kNoTable;
    const CardLogic& table = *game->_cardLogic;
    for (const int pile : {from, to}) {
        if (pile < 0 || pile >= std::ssize(table.AllDeckArray))
            return Failure{fmt::format("there is no pile {}", pile)};
    }
    const Deck& source = *table.AllDeckArray[from];
    if (index < 0 || index >= source.CardsCount()) return Failure{fmt::format("pile {} has no card {}", from, index)};
    // Checked before the hit test, so that the reason names the window and not a covered card.
    if (game->IsWindowOpen()) return Failure{"a window is in front of the table"};

    const Card& card = *source.CardsArray[index];
    const Vec2 grip = ShowingPoint(source, index);
    const InputTarget* reached = Engine::Current().GetInput().TargetAt(grip);
    // The card must itself be what a press at the grip would reach, or the drag would pick up
    // something else.
    if (reached != &card) {
        return Failure{fmt::format("card {} of pile {} is covered{}", index, from,
                                   reached ? fmt::format(" by \"{}\"", reached->Object().Name()) : "")};
    }
    // The grip keeps its offset from the card: held 35 off its position, the card is also let go
    // 35 off the landing place. Success means that the gesture was carried out, not that the game
    // accepted the move; ReadTable shows that.
    return driver.Drag(grip, grip + LandingPlace(card, *table.AllDeckArray[to]) - card.Position());
}

}  // namespace Solitaire::Drive
