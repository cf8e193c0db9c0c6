#pragma once

#include <optional>
#include <string_view>

#include "cardgame/undo_performer.h"

namespace Kestrune::Controller {

/// A saved game of the variant whose record is `Data`, refused unless the whole of it fits that variant's table.
template <class Data>
Solitaire::Result<Data> ParseSavedGame(std::string_view text);

/// Writes and reads the saved game of one variant, whose record is `Data`.
template <class Data>
class SavingUndoPerformer : public UndoPerformer {
public:
    UndoData& StatesData() override { return _statesData; }
    void SetStatesData(UndoData data) override { StatesData() = std::move(data); }
    std::string_view LastGameKey() const override { return Data::kKey; }
    void SaveGame(int time, int steps, int score) override;
    void LoadGame() override;
    bool IsHasGame() const override { return ReadSavedGame().has_value(); }

private:
    std::optional<Data> ReadSavedGame() const;

    Data _statesData;
};

extern template Solitaire::Result<KlondikeUndoData> ParseSavedGame(std::string_view);
extern template Solitaire::Result<SpiderUndoData> ParseSavedGame(std::string_view);
extern template Solitaire::Result<FreecellUndoData> ParseSavedGame(std::string_view);
extern template class SavingUndoPerformer<KlondikeUndoData>;
extern template class SavingUndoPerformer<SpiderUndoData>;
extern template class SavingUndoPerformer<FreecellUndoData>;

class KlondikeUndoPerformer : public SavingUndoPerformer<KlondikeUndoData> {};
class SpiderUndoPerformer : public SavingUndoPerformer<SpiderUndoData> {};
class FreecellUndoPerformer : public SavingUndoPerformer<FreecellUndoData> {};

}  // namespace Kestrune::Controller
