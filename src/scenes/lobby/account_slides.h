#pragma once

/// The builders of the slides about the player's own games and account. All come after home.
namespace Solitaire::Scenes {

class Lobby;

void AddHistorySlide(Lobby& lobby);
void AddLeaderboardSlide(Lobby& lobby);
void AddResultSlides(Lobby& lobby);
void AddTasksSlide(Lobby& lobby);
/// After the search slide, which shows the avatar too.
void AddProfileSlides(Lobby& lobby);
void AddHelpSlide(Lobby& lobby);
void AddShopSlide(Lobby& lobby);
void AddSettingsSlide(Lobby& lobby);

}  // namespace Solitaire::Scenes
