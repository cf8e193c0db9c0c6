#pragma once

#include <string_view>

#include "cardgame/deck.h"
#include "cardgame/undo_data.h"

namespace Solitaire {
class Animator;
class Button;
class Text;
}  // namespace Solitaire

namespace Kestrune::Controller {

class GameManager;
class HintManager;

/// Keeps the snapshots that undo goes back to. With the counters and the variant's rules they are the saved game.
class UndoPerformer : public Component {
public:
    virtual UndoData& StatesData() = 0;
    virtual void SetStatesData(UndoData data) = 0;
    virtual std::string_view LastGameKey() const = 0;
    /// Goes back one step, unless the table is busy. With `removeOnlyState` it only forgets the newest temporary
    /// snapshot, if there is one.
    virtual void Undo(bool removeOnlyState);
    virtual void SaveGame(int time, int steps, int score) = 0;
    /// A saved game that is damaged in any way counts as absent for both of these, and is logged.
    virtual void LoadGame() = 0;
    virtual bool IsHasGame() const = 0;
    void DeleteLastGame();

    void AddUndoState(const Decks& allDeckArray, bool isTemp);
    void ResetUndoStates();
    bool IsHasUndoState();
    void ActivateUndoButton();
    void UpdateUndoCounts();
    void InitCardsNumberArray();

    /// Whether undos are limited; when they run out, the button leads to the ads layer.
    bool IsCountable = false;
    int DefaultUndoCounts = 0;
    /// A negative count never runs out.
    int AvailableUndoCounts = 0;

    Ref<CardLogic> _cardLogicComponent;
    Ref<GameManager> _gameMgrComponent;
    Ref<HintManager> _hintComponent;
    /// A table may do without any of these three.
    Ref<Button> _undoButton;
    Ref<Animator> _undoButtonAnim;
    Ref<Text> _undoAvailableCountsText;

    static constexpr const char* _undoBtnAnimationKey = "IsAnimate";

protected:
    /// Lays out the game that has just been read into `StatesData`, on a table that is set up for its rules.
    void ResumeLoadedGame();

private:
    bool HasStepToUndo();
    void DropNewestTemporaryState();
    void DropTemporaryStates();
    void Restore(const UndoStates& state);
    void AnimateButton(bool animate);
    void ShowCount(bool show) const;

    bool _isButtonAnimated = false;
};

}  // namespace Kestrune::Controller
