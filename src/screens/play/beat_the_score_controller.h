#pragma once

#include <string>
#include <vector>

#include "screens/shell/list_load.h"
#include "service/records/tournament.h"
#include "service/service_reply.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire {
class Text;
}

namespace Solitaire::GUI::BeatTheScore {

/// The panel of the daily score to beat, which guests may see too. It loads by itself, and again for a new account.
class BeatTheScoreController : public MonoSingletonGeneric<BeatTheScoreController> {
public:
    void OnFirstFrame() override;

    void GETFirstData() { SendRequest(); }
    void SendRequest();
    void SetBeatTheScoreData(const GameScripts::ServiceReply& reply);
    void SetNoTournament();
    void DisplayData();
    void SetMyStatus(int myScore, int opponentScore);
    /// Shows the play button or hides it.
    void TournamentActive(bool joined);
    void OnClickPlay();

    /// For members, and for guests.
    std::string myBeatTheScoreUrl, beatTheScoreUrl;
    /// The name and the score to beat.
    Ref<Text> playerName, playerScore;
    /// Optional: the player's own score.
    Ref<Text> gameScore;
    Ref<Text> entryField, prizeField, timeField;
    Ref<SceneObject> buttonPlay, beatTheScoreLayer, noTournamentLayer;
    /// The markers of a win, of a loss and, last, of a draw.
    std::vector<Ref<SceneObject>> playerStatus;
    BeatTheScoreData tournamentData;
    /// Of the last good reply; the next match is played against them.
    std::string OpponentName;
    int OpponentScore = 0;

    /// Whether there is a score to beat today, whenever a reply has said so.
    Event<bool> OnPlayableChanged;

private:
    /// With no note: a refusal shows that there is no score to beat.
    ListLoad _load;
};

}  // namespace Solitaire::GUI::BeatTheScore
