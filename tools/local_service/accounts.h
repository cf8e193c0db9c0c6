#pragma once

#include <string>
#include <vector>

#include "local_service/world.h"

namespace Solitaire::LocalService {

Account& AddAccount(World& world, Role role, const std::string& name);
/// Refuses a name, address or password that is unfit or taken.
Account& Register(World& world, const std::string& name, const std::string& email, const std::string& password);
/// Refuses a name that is unfit or another's.
void Rename(World& world, Account& account, const std::string& name);

/// Whatever the case of the letters; null if there is none.
Account* FindAccount(World& world, const std::string& nameOrEmail);
std::vector<const Account*> Computers(const World& world);

/// The request or friendship between two players, in either direction; null if there is none.
Friendship* FindFriendship(World& world, const std::string& a, const std::string& b);
bool AreFriends(World& world, const std::string& a, const std::string& b);

/// Who stands behind a bearer token.
struct Bearer {
    Account& player;
    Account& device;  ///< The device's guest account, which is the player until it logs in.
};

/// A token for whoever the device is logged in as. An unknown device becomes a new guest.
std::string IssueToken(World& world, const std::string& deviceId);
/// Refuses with 401 a token that is forged, has expired, or whose member has since logged out.
Bearer CheckToken(World& world, const std::string& token);

}  // namespace Solitaire::LocalService
