#pragma once

#include <string>

#include "support/game/test_game.h"

/// Errands that many tests run, all by pointer. Each fails the test, and returns false, where a player would be stuck.
namespace Solitaire::Testing {

inline constexpr int kLobbyScene = 1;
inline constexpr int kMatchScene = 2;

/// Waits until the lobby has loaded, takes input and has checked the device's location.
bool ReachLobby(TestGame& game);
/// Starts a game made with `start = false`, on a device that is logged in as that member, and reaches the lobby.
bool StartAs(TestGame& game, const std::string& nameOrEmail);
/// The same, for a new member with nothing but a balance.
bool StartAsNewMember(TestGame& game, const std::string& name, int cents);

/// From home, through the login slide, until the game knows that it is a member.
bool LogIn(TestGame& game, const LocalService::Login& login);

/// Waits for the match table and ends the game there, up to the result window.
bool EndMatch(TestGame& game);
/// `EndMatch`, and on into the lobby.
bool LeaveMatch(TestGame& game);

}  // namespace Solitaire::Testing
