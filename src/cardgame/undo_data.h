#pragma once

#include <vector>

#include "cardgame/card_identity.h"
#include "cardgame/enums.h"
#include "engine/json.h"

/// The records of the undo history and of the saved games. Their fields' names and order are the stored format.
namespace Kestrune::Controller {

struct CardPosition {
    float x = 0, y = 0, z = 0;
    JSON_FIELDS(x, y, z)
};

/// The fields of a `Card`. A restored table is laid out afresh, so the place and drawing order are never read back.
struct CardRecord {
    int CardType = 0;
    int CardNumber = 0;
    int Number = 0;
    int CardStatus = kFaceDown;
    int CardColor = 0;
    bool IsDraggable = false;
    int IndexZ = 0;
    int SiblingIndex = 0;
    int DeckNum = 0;
    CardPosition Position;
    JSON_FIELDS(CardType, CardNumber, Number, CardStatus, CardColor, IsDraggable, IndexZ, SiblingIndex, DeckNum,
                Position)
};

struct DeckRecord {
    /// Bottom first.
    std::vector<CardRecord> CardsRecord;
    int DeckNum = 0;
    JSON_FIELDS(CardsRecord, DeckNum)
};

/// A snapshot of the whole table.
struct UndoStates {
    /// Taken to save the game, not before a move; it is no step of the history.
    bool IsTemp = false;
    std::vector<DeckRecord> DecksRecord;
    JSON_FIELDS(IsTemp, DecksRecord)
};

/// What the saved games of all variants hold.
struct UndoData {
    bool IsCountable = false;
    int AvailableUndoCounts = 0;
    int Score = 0;
    int Steps = 0;
    /// Seconds left.
    int Time = 300;
    /// Oldest first; the last is the table as it was saved.
    std::vector<UndoStates> States;
    /// The deal, for a replay.
    std::vector<int> CardsNums;
};

#define SAVED_GAME_FIELDS(...) \
    JSON_FIELDS(IsCountable, AvailableUndoCounts, Score, Steps, Time, States, CardsNums, __VA_ARGS__)

struct KlondikeUndoData : UndoData {
    static constexpr const char* kKey = "KlondikeLastGame";
    DeckRule Rule = DeckRule::ONE_RULE;
    SAVED_GAME_FIELDS(Rule)
};

struct SpiderUndoData : UndoData {
    static constexpr const char* kKey = "SpiderLastGame";
    SpiderSuitsType SuitsType = SpiderSuitsType::OneSuit;
    SAVED_GAME_FIELDS(SuitsType)
};

struct FreecellUndoData : UndoData {
    static constexpr const char* kKey = "FreecellLastGame";
    FreecellAmountType AmountType = FreecellAmountType::FourFreeCell;
    FreecellDifficultyType Difficulty = FreecellDifficultyType::Random;
    SAVED_GAME_FIELDS(AmountType, Difficulty)
};

#undef SAVED_GAME_FIELDS

}  // namespace Kestrune::Controller
