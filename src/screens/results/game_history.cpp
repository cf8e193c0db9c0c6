/*
 * Fills one row of the game history and shows or hides its details. `SetData` writes the texts,
 * then derives the outcome and the type marks from the same game. A click leaves the row itself
 * alone: it passes the stored index to `GameHistoryController`, which keeps the open rows and
 * calls `ShowDetails` when it fills one.
 */
#include "screens/results/game_history.h"

#include "engine/scene_object.h"
#include "screens/results/game_history_controller.h"

namespace Solitaire::GUI {

void GameHistory::OnFirstFrame() {
    viewDetailsButton->onClick.Subscribe(Bind(this, &GameHistory::OnClick));
}

void GameHistory::SetData(int index, std::string playerName, int playerScore, std::string opponentName,
                          int opponentScore, int playing, std::string id, std::string gameHistoryGameHash,
                          std::string date, const std::string& game_type, const std::string& /*friend_id*/,
                          bool /*is_friend*/) {
    _index = index;
    playerNameInput->SetText(std::move(playerName));
    playerScoreInput->SetText(std::to_string(playerScore));
    opponentNameInput->SetText(std::move(opponentName));
    opponentScoreInput->SetText(std::to_string(opponentScore));
    gameDateInput->SetText(std::move(date));
    // Must be stored before `ShowStatus`, which reads this field and not the parameter.
    opponentPlaying = playing;
    gameID = std::move(id);
    gameHash = std::move(gameHistoryGameHash);
    ShowStatus(playerScore, opponentScore);
    ShowGameType(game_type);
}

void GameHistory::ShowStatus(int playerScore, int opponentScore) {
    // The value 1 means that the opponent is still playing. The score then gives way to
    // `noScoreYet`, and the scores are not compared.
    const bool waiting = opponentPlaying == 1;
    waitingStatus->SetActive(waiting);
    noScoreYet->SetActive(waiting);
    opponentScoreInput->Object().SetActive(!waiting);
    if (waiting) return;
    drawStatus->SetActive(playerScore == opponentScore);
    if (playerScore != opponentScore) SetGameWonStatus(playerScore > opponentScore);
}

// Sets the two marks to opposites, so it can't express a draw. `ShowStatus` therefore calls it for
// unequal scores only.
void GameHistory::SetGameWonStatus(bool b) {
    wonStatus->SetActive(b);
    lostStatus->SetActive(!b);
}

// `gameType0` catches every type other than "1", "2" and "3", so exactly one of the four is
// active. Type "0" shows it with `freeText`, type "7" would show it without.
void GameHistory::ShowGameType(const std::string& type) {
    gameType0->SetActive(type != "1" && type != "2" && type != "3");
    freeText->SetActive(type == "0");
    gameType1->SetActive(type == "1");
    gameType2->SetActive(type == "2");
    gameType3->SetActive(type == "3");
}

/// The list keeps the choice, fills the row again and makes room.
void GameHistory::OnClick() {
    GameHistoryController::Instance->ShowDetails(_index, !longPanel->IsActive());
}

void GameHistory::ShowDetails(bool show) {
    // Looked up on the first call and kept for later ones.
    if (!_buttonText) _buttonText = viewDetailsButton->Object().GetInChildren<Text>();
    longPanel->SetActive(show);
    _buttonText->SetText(show ? "Hide details" : "View details");
}

}  // namespace Solitaire::GUI
