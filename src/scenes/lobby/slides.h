#pragma once

/// The builders of the lobby's slides, each in the file of its subject.
namespace Solitaire::Scenes {

class Lobby;

void AddHomeSlide(Lobby& lobby);
void AddSearchSlide(Lobby& lobby);
void AddPlaySlide(Lobby& lobby);
void AddTiersSlide(Lobby& lobby);
void AddFriendsSlides(Lobby& lobby);
void AddChallengesSlide(Lobby& lobby);
void AddHeadToHeadSlide(Lobby& lobby);
void AddTournamentSlide(Lobby& lobby);
void AddBeatTheScoreSlide(Lobby& lobby);
void AddDepositSlides(Lobby& lobby);
void AddLoginSlides(Lobby& lobby);
void AddLocationSlides(Lobby& lobby);
void AddVersionSlides(Lobby& lobby);

}  // namespace Solitaire::Scenes
