/*
 * Builds the whole lobby by passing one temporary `Lobby` through the slide builders and returning
 * its root. The order matters, because builders read references that earlier ones have set.
 */
#include "scenes/lobby/lobby_scene.h"

#include "scenes/lobby/account_slides.h"
#include "scenes/lobby/lobby.h"
#include "scenes/lobby/slides.h"

namespace Solitaire::Scenes {

Node LobbyScene(const GameConfig& config) {
    Lobby lobby(config);
    // Has to stay first: the first slide added is the one shown at the start.
    AddHomeSlide(lobby);
    // Sets `lobby.search`, which the play, tiers and profile builders use.
    AddSearchSlide(lobby);
    AddPlaySlide(lobby);
    AddTiersSlide(lobby);
    AddFriendsSlides(lobby);
    AddChallengesSlide(lobby);
    AddHeadToHeadSlide(lobby);
    AddTournamentSlide(lobby);
    AddBeatTheScoreSlide(lobby);
    AddDepositSlides(lobby);
    AddLoginSlides(lobby);
    AddLocationSlides(lobby);
    AddVersionSlides(lobby);

    AddHistorySlide(lobby);
    AddLeaderboardSlide(lobby);
    AddResultSlides(lobby);
    AddTasksSlide(lobby);
    AddProfileSlides(lobby);
    AddHelpSlide(lobby);
    AddShopSlide(lobby);
    AddSettingsSlide(lobby);

    return lobby.root;
}

}  // namespace Solitaire::Scenes
