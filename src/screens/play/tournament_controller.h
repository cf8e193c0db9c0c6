#pragma once

#include <string>

#include "service/records/tournament.h"
#include "service/service_reply.h"
#include "toolkit/mono_singleton_generic.h"

namespace Solitaire {
class Text;
}

namespace Solitaire::GameScripts {

/// The weekly tournament's panel: the player's games and points, and the time left until Saturday ends in UTC.
class TournamentController : public MonoSingletonGeneric<TournamentController> {
public:
    void OnFirstFrame() override;
    void OnEveryFrame() override;

    void GETFirstData() { SendRequest(); }
    /// Shows a guest the login slide instead.
    void SendRequest();
    void SetData(const ServiceReply& reply);
    void DisplayData();
    void SetTournamentData(const std::string& tournamentId, const std::string& games, const std::string& points);
    /// Days count from Monday, which is 1.
    void SetRemainingTime(int dayOfWeek);
    void TournamentActive(bool joined);
    void TournamentJoined(bool joined);
    /// Asks for the next game, unless the caption says DONE: the week's games have all been played.
    void OnClickPlay();

    std::string url;
    VqTournamentState tournamentData;
    /// The play button's caption.
    Ref<Text> buttonTournament;
    Ref<Text> pointsText, gamesText, remainingTimeText;
    /// Optional; shows until the player has started the week.
    Ref<SceneObject> entry;
    Ref<SceneObject> playButton;
    /// Says when the week finishes.
    Ref<SceneObject> finishedText;
    /// The countdown's new text, for other places that show it.
    Event<const std::string&> OnRemainingTimeChanged;

private:
    void ForgetAccount();
    /// Until the service has said, nobody knows the player's standing, nor whether the week has been started.
    void ShowUnknown();

    /// Counted from the epoch; the countdown changes with it.
    long _shownHour = -1;
    bool _isDone = false;
};

}  // namespace Solitaire::GameScripts
