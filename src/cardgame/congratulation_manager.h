#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "service/records/match.h"
#include "service/service_reply.h"

namespace Solitaire {
class Button;
class Text;
}  // namespace Solitaire

namespace Kestrune::Controller {

/// The result screen of an online match: reads the service's answer to the result post and shows who won.
/// Its texts and buttons may be absent.
class CongratulationManager : public Component {
public:
    void OnCreate() override;

    /// Shows what the table itself knows, while the service has yet to answer.
    void ShowAwaitedResult();
    /// A reply that is unreadable, or names no player, leaves the screen as it is.
    void SetGameResultData(const GameScripts::ServiceReply& reply);
    void SetGameResult(const Model::SerializedData::ResultResponseData& data);
    void SetTournamentGameResult(const Model::SerializedData::TournamentResultResponseData& data);
    void CongratulationTextFill(bool won);
    void SetDraw();
    void EnableAddFriend(bool offered);
    void DisableOrEnableAddFriendAndRematch(bool offered);

    Ref<Text> congratulationText, gameStatusPanel, playerCoins;
    Ref<Text> userNameText, userScoreText, userMovesText, opponentNameText, opponentScoreText;
    Ref<Button> rematch, addFriend;
    Ref<SceneObject> opponentPanel, vfxPanel, lostVfxPanel;
    /// Raised with true for a win and false for a loss, for the scene to mark the winner.
    Event<bool> Decided;
    /// The headlines of a lost match; at least one.
    std::vector<std::string> loseArray;

private:
    void ShowOutcome(int playerScore, int opponentScore);
    void ShowStatus(const std::string& status) const;
    void ShowBalance() const;
};

}  // namespace Kestrune::Controller
