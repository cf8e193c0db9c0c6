/*
 * Plays cards by looking up where they lie in a fresh reading of the table and sending the pointer
 * there. `Continue` stores a prepared game, goes through `Open` and accepts the offer, after which
 * moves can follow. `Piles` writes the table in the notation of `PreparedGame`, so that positions
 * can be compared as text.
 */
#include "support/game/test_table.h"

#include <filesystem>
#include <utility>

#include "cardgame/card_logic.h"
#include "cardgame/game_manager.h"
#include "engine/input.h"

namespace Solitaire::Testing {
namespace {

using Kestrune::Controller::GameManager;

constexpr int kFirstOfflineScene = 3;
constexpr const char* kOfflineButtons[] = {"offline-klondike", "offline-spider", "offline-freecell"};

int FromBottom(const Drive::PileView& pile, int index) {
    // With 5 cards, -1 becomes 4, the top one. In an empty pile it stays -1, which `PointOf` then
    // rejects through `at`.
    return index < 0 ? index + static_cast<int>(pile.cards.size()) : index;
}

}  // namespace

void TestTable::Open(Variant variant) {
    Settings().SetInt("FirstPlay", 1);
    // One number picks both the button and the scene: 1 gives "offline-spider" and scene 4.
    const int index = static_cast<int>(variant);
    ASSERT_TRUE(WaitForControl(kOfflineButtons[index]));
    Tap(kOfflineButtons[index]);
    ASSERT_TRUE(WaitForScene(kFirstOfflineScene + index));
    WaitUntil([&] { return CanTap("pause") || CanTap("continue-yes"); }, "the table");
}

void TestTable::Continue(const PreparedGame& game) {
    // Written before the table opens, or there would be no saved game to offer.
    Settings().SetString(game.Key(), game.Json());
    Open(game.variant);
    AcceptSavedGame();
}

void TestTable::AcceptSavedGame() {
    // Without waiting for the table to settle, for the tests of what starts by itself.
    Tap("continue-yes");
    WaitUntil([] { return !GameManager::Instance()->IsWindowOpen(); }, "the window to close");
    // Drops what was heard so far, so that the next call reports only what follows.
    TakeSounds();
}

void TestTable::CloseWindow(std::string_view control) {
    Tap(control);
    WaitUntil([] { return !GameManager::Instance()->IsWindowOpen(); }, "the window to close");
    // The bar and the cards that it uncovers take a moment to settle, as after any window.
    Wait(static_cast<float>(Input::kSettleSeconds));
}

void TestTable::Move(int from, int index, int to) {
    const auto moved = Drive::MoveCard(Driver(), from, FromBottom(Table().piles.at(from), index), to);
    EXPECT_TRUE(moved) << moved.Error();
}

void TestTable::Play(int pile, int index) {
    TapCard(pile, index);
    Settle();
}

void TestTable::TapStock() {
    // The stock is the last pile in the games that have one. The pile's own position is used, not
    // a card's, so an empty stock can be tapped too.
    const Drive::PileView stock = Table().piles.back();
    Tap(Vec2(stock.x, stock.y));
}

void TestTable::Settle() {
    WaitUntil([] { return !GameManager::Instance()->_cardLogic->IsBusy(); }, "the table to come to rest");
}

Drive::TableView TestTable::Table() {
    return *Drive::ReadTable();
}

std::string TestTable::Pile(int pile) {
    return Piles().at(pile);
}

std::vector<std::string> TestTable::Piles() {
    std::vector<std::string> piles;
    for (const Drive::PileView& pile : Table().piles) {
        std::string& text = piles.emplace_back();
        for (const Drive::CardView& card : pile.cards) text += (text.empty() ? "" : " ") + CardName(card.code, card.up);
    }
    return piles;
}

Vec2 TestTable::PointOf(int pile, int index) {
    // A copy, since a reference into the temporary that `Table()` returns would dangle.
    const Drive::PileView view = Table().piles.at(pile);
    const Drive::CardView& card = view.cards.at(FromBottom(view, index));
    return {card.x, card.y};
}

std::vector<std::string> TestTable::TakeSounds() {
    std::vector<std::string> names;
    // The exchange empties the list, so each sound is reported once. A path ending in "error.wav"
    // gives "error".
    for (const std::string& path : std::exchange(Sounds(), {})) names.push_back(std::filesystem::path(path).stem());
    return names;
}

}  // namespace Solitaire::Testing
