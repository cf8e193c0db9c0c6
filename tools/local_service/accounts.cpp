#include "local_service/accounts.h"

#include <algorithm>

#include <fmt/core.h>

#include "local_service/crypto.h"
#include "local_service/text.h"

namespace Solitaire::LocalService {
namespace {

void CheckName(World& world, const std::string& name, const Account* owner) {
    const auto letters = std::ranges::count_if(name, [](char c) { return (c & 0xC0) != 0x80; });
    if (letters < 3 || letters > 20) throw Refusal(400, "A user name has 3 to 20 characters.");
    // Commas part the names of a match search, and an @ would pass for an e-mail address at login.
    if (std::ranges::any_of(name, [](unsigned char c) { return c <= ' ' || c == ',' || c == '@'; })) {
        throw Refusal(400, "A user name has no spaces, commas or @.");
    }
    const Account* holder = FindAccount(world, name);
    if (holder && holder != owner) throw Refusal(409, "That user name is taken.");
}

}  // namespace

Account& AddAccount(World& world, Role role, const std::string& name) {
    const std::string id = fmt::format("u{}", ++world.lastId);
    return world.accounts[id] = {.id = id, .role = role, .name = name, .avatar = "avatar1"};
}

Account& Register(World& world, const std::string& name, const std::string& email, const std::string& password) {
    CheckName(world, name, nullptr);
    if (email.find('@') == email.npos || email.find(' ') != email.npos) {
        throw Refusal(400, "That is not an e-mail address.");
    }
    if (FindAccount(world, email)) throw Refusal(409, "That e-mail address already has an account.");
    // The game trims what is typed, so a password with a space at either end could never log in.
    if (password.size() < 8 || password.starts_with(' ') || password.ends_with(' ')) {
        throw Refusal(400, "A password has at least 8 characters, and no space at either end.");
    }
    Account& member = AddAccount(world, Role::Member, name);
    member.email = email;
    member.passwordHash = HashPassword(password, world.cheapHashes);
    return member;
}

void Rename(World& world, Account& account, const std::string& name) {
    CheckName(world, name, &account);
    account.name = name;
}

Account* FindAccount(World& world, const std::string& nameOrEmail) {
    if (nameOrEmail.empty()) return nullptr;
    const std::string wanted = LowerCase(nameOrEmail);
    for (auto& [id, account] : world.accounts) {
        if (LowerCase(account.name) == wanted || LowerCase(account.email) == wanted) return &account;
    }
    return nullptr;
}

std::vector<const Account*> Computers(const World& world) {
    std::vector<const Account*> computers;
    for (const auto& [id, account] : world.accounts) {
        if (account.role == Role::Computer) computers.push_back(&account);
    }
    return computers;
}

Friendship* FindFriendship(World& world, const std::string& a, const std::string& b) {
    for (Friendship& friendship : world.friendships) {
        if (friendship.Involves(a) && friendship.Other(a) == b) return &friendship;
    }
    return nullptr;
}

bool AreFriends(World& world, const std::string& a, const std::string& b) {
    const Friendship* friendship = FindFriendship(world, a, b);
    return friendship && friendship->confirmed;
}

}  // namespace Solitaire::LocalService
