#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Solitaire::GUI {

/// One game of the history: its outcome, stake and scores, and details that a button shows and hides.
class GameHistory : public Component {
public:
    void OnFirstFrame() override;

    void SetData(int index, std::string playerName, int playerScore, std::string opponentName, int opponentScore,
                 int opponentPlaying, std::string gameID, std::string gameHistoryGameHash, std::string date,
                 const std::string& game_type, const std::string& friend_id, bool is_friend);
    void SetGameWonStatus(bool b);
    void OnClick();
    void ShowDetails(bool show);

    Ref<SceneObject> longPanel;
    Ref<Button> viewDetailsButton;
    /// All four start inactive.
    Ref<SceneObject> wonStatus, lostStatus, waitingStatus, drawStatus;
    Ref<Text> playerNameInput, playerScoreInput, opponentNameInput, opponentScoreInput, gameDateInput;
    /// Stands in for the score of an opponent who has not finished.
    Ref<SceneObject> noScoreYet;
    Ref<SceneObject> gameType0, gameType1, gameType2, gameType3;
    /// A part of `gameType0`. That marks the competitions too, which are not free.
    Ref<SceneObject> freeText;

    int opponentPlaying = 0;
    std::string gameID, gameHash;

private:
    void ShowStatus(int playerScore, int opponentScore);
    void ShowGameType(const std::string& type);

    Ref<Text> _buttonText;
    int _index = 0;
};

}  // namespace Solitaire::GUI
