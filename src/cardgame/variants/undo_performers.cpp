/*
 * Saves the running game of a variant as JSON in the host's settings and brings it back. One
 * template serves the three variants, and Rules supplies what differs: copying the rules from the
 * table to the record and back, and the table shape those rules imply. SaveGame fills _statesData
 * and writes it. LoadGame goes through ReadSavedGame and ParseSavedGame, so a record is checked
 * against its own rules before it replaces _statesData or touches the table.
 */
#include "cardgame/variants/undo_performers.h"

#include "cardgame/saved_game_check.h"
#include "cardgame/variants/freecell_card_logic.h"
#include "cardgame/variants/klondike_card_logic.h"
#include "cardgame/variants/spider_card_logic.h"
#include "engine/host/settings_store.h"

namespace Kestrune::Controller {
namespace {

/// How the rules pass between a variant's table and its record. `Shape` is nothing for rules that do not exist.
template <class Data>
struct Rules;

template <>
struct Rules<KlondikeUndoData> {
    using Table = KlondikeCardLogic;

    static void Store(const Table& table, KlondikeUndoData& game) { game.Rule = table.CurrentRule; }
    static void Apply(const KlondikeUndoData& game, Table& table) { table.SetRuleImmediately(game.Rule); }
    static std::optional<TableShape> Shape(const KlondikeUndoData& game) {
        // The other values have no shape, which makes ParseSavedGame refuse the record before its
        // cards are examined.
        if (game.Rule != DeckRule::ONE_RULE && game.Rule != DeckRule::THREE_RULE) return std::nullopt;
        return TableShape{.cards = Public::KLONDIKE_CARD_NUMS, .piles = 13};
    }
};

template <>
struct Rules<SpiderUndoData> {
    using Table = SpiderCardLogic;

    static void Store(const Table& table, SpiderUndoData& game) { game.SuitsType = table.CurrentSpiderSuitsType; }
    static void Apply(const SpiderUndoData& game, Table& table) { table.SetSuitsImmediately(game.SuitsType); }
    static std::optional<TableShape> Shape(const SpiderUndoData& game) {
        const int suits = SuitCount(game.SuitsType);
        if (suits == 0) return std::nullopt;
        return TableShape{.cards = Public::SPIDER_CARD_NUMS, .suits = suits, .piles = 19};
    }
};

template <>
struct Rules<FreecellUndoData> {
    using Table = FreecellCardLogic;

    static void Store(const Table& table, FreecellUndoData& game) {
        game.AmountType = table.CurrentFreecellAmountType;
        game.Difficulty = table.CurrentDifficultyType;
    }
    static void Apply(const FreecellUndoData& game, Table& table) {
        table.SetFreecellAmountImmediately(game.AmountType);
        table.SetFreecellDifficultyImmediately(game.Difficulty);
        // Comes last, so that it runs with the amount and difficulty of the record already set.
        table.InitAllDeckArray();
    }
    static std::optional<TableShape> Shape(const FreecellUndoData& game) {
        using enum FreecellDifficultyType;
        const int cells = static_cast<int>(game.AmountType);
        if (cells != 1 && cells != 2 && cells != 4) return std::nullopt;
        if (game.Difficulty != Random && game.Difficulty != Easy) return std::nullopt;
        // The number of piles follows the cells: 1, 2 or 4 cells give 13, 14 or 16 piles.
        return TableShape{.cards = Public::FREECELL_CARD_NUMS, .piles = 12 + cells, .freeCells = cells};
    }
};

}  // namespace

template <class Data>
Result<Data> ParseSavedGame(std::string_view text) {
    Result<Data> game = ReadJson<Data>(text);
    if (!game) return game;
    const auto shape = Rules<Data>::Shape(*game);
    // FindDamage needs a shape to compare with, so unknown rules have to be turned away first.
    if (!shape) return Failure{"its rules are unknown"};
    if (const auto damage = FindDamage(*game, *shape)) return Failure{std::string(*damage)};
    return game;
}

// Refreshes the counters, the cards and the rules; WriteJson takes the rest of _statesData as it
// stands.
template <class Data>
void SavingUndoPerformer<Data>::SaveGame(int time, int steps, int score) {
    _statesData.IsCountable = IsCountable;
    _statesData.AvailableUndoCounts = AvailableUndoCounts;
    _statesData.Score = score;
    _statesData.Steps = steps;
    _statesData.Time = time;
    _statesData.CardsNums = _cardLogicComponent->CardNumberArray;
    // The performer must work with the table of its own variant, as a cast to a reference throws
    // std::bad_cast on any other.
    Rules<Data>::Store(dynamic_cast<typename Rules<Data>::Table&>(*_cardLogicComponent), _statesData);
    Host().settings.SetString(LastGameKey(), WriteJson(_statesData));
}

template <class Data>
void SavingUndoPerformer<Data>::LoadGame() {
    // A game that is absent or refused leaves both the current record and the table unchanged.
    std::optional<Data> game = ReadSavedGame();
    if (!game) return;
    _statesData = std::move(*game);
    // The rules go to the table before the game resumes, so that ResumeLoadedGame finds the
    // variant set up as it was when saved.
    Rules<Data>::Apply(_statesData, dynamic_cast<typename Rules<Data>::Table&>(*_cardLogicComponent));
    ResumeLoadedGame();
}

// Parses and checks the stored text on each call. IsHasGame relies on this too, so it reports just
// those games that LoadGame would accept. A missing key is an ordinary case and stays silent,
// while a refused record is logged with its reason.
template <class Data>
std::optional<Data> SavingUndoPerformer<Data>::ReadSavedGame() const {
    if (!Host().settings.HasKey(LastGameKey())) return std::nullopt;
    Result<Data> game = ParseSavedGame<Data>(Host().settings.GetString(LastGameKey()));
    if (game) return std::move(*game);
    Log::Warning("The saved game {} cannot be continued: {}", LastGameKey(), game.Error());
    return std::nullopt;
}

// The template bodies live in this file, so each variant needs its instantiations here to match
// the extern declarations in the header; without them its users would not link.
template Result<KlondikeUndoData> ParseSavedGame(std::string_view);
template Result<SpiderUndoData> ParseSavedGame(std::string_view);
template Result<FreecellUndoData> ParseSavedGame(std::string_view);
template class SavingUndoPerformer<KlondikeUndoData>;
template class SavingUndoPerformer<SpiderUndoData>;
template class SavingUndoPerformer<FreecellUndoData>;

}  // namespace Kestrune::Controller
