/*
 * Keeps the accounts and friendships of a World: it adds, renames and finds accounts and looks up
 * the tie between two players. Register and Rename pass a name through CheckName, which relies on
 * FindAccount to see whether it is taken. FindAccount compares names by NameKey, so the same rule
 * decides who may have a name and who is found by it. A refusal is thrown before anything in the
 * World has changed.
 */
#include "local_service/accounts.h"

#include <algorithm>
#include <array>
#include <vector>

#include <fmt/core.h>
#include <glib.h>

#include "local_service/crypto.h"
#include "local_service/text.h"

namespace Solitaire::LocalService {
namespace {

constexpr gunichar kZeroWidthNonJoiner = 0x200C;
constexpr gunichar kZeroWidthJoiner = 0x200D;

// Needs valid UTF-8 and stops at a zero byte. CheckName validates with the full length first,
// which rules out both broken text and zero bytes.
std::vector<gunichar> Characters(const std::string& text) {
    std::vector<gunichar> characters;
    for (const char* c = text.c_str(); *c; c = g_utf8_next_char(c)) characters.push_back(g_utf8_get_char(c));
    return characters;
}

/// Direction controls and characters that show nothing could make one name read as another's. Joiners shape the
/// letters of some scripts and bind emoji, so they may stand between two characters.
bool HasHiddenCharacters(const std::vector<gunichar>& characters) {
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const gunichar c = characters[i];
        const bool joiner = c == kZeroWidthNonJoiner || c == kZeroWidthJoiner;
        const bool inside = i > 0 && i + 1 < characters.size();
        // Joiners are format characters themselves, so one at the start or end of a name falls
        // through to the test below and is refused.
        if (joiner && inside) continue;
        const GUnicodeType type = g_unichar_type(c);
        if (type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT) return true;
    }
    return false;
}

bool HasSpaces(const std::vector<gunichar>& characters) {
    return std::ranges::any_of(characters, [](gunichar c) {
        const GUnicodeType type = g_unichar_type(c);
        return type == G_UNICODE_SPACE_SEPARATOR || type == G_UNICODE_LINE_SEPARATOR ||
               type == G_UNICODE_PARAGRAPH_SEPARATOR;
    });
}

std::string Normalized(const std::string& text) {
    // GLib returns null for text that is not valid UTF-8, which becomes an empty result here.
    gchar* normal = g_utf8_normalize(text.c_str(), -1, G_NORMALIZE_NFKC);
    std::string result = normal ? normal : "";
    g_free(normal);
    return result;
}

/// What two names that read alike have in common: NFKC, case folded, without the joiners.
std::string NameKey(const std::string& name) {
    // Login and search texts get here unvalidated. One that is not UTF-8 stands for itself, as
    // GLib's functions need valid text.
    if (!g_utf8_validate(name.c_str(), static_cast<gssize>(name.size()), nullptr)) return name;
    std::string visible;
    for (const gunichar c : Characters(Normalized(name))) {
        if (c == kZeroWidthNonJoiner || c == kZeroWidthJoiner) continue;
        std::array<gchar, 6> bytes{};
        visible.append(bytes.data(), static_cast<std::size_t>(g_unichar_to_utf8(c, bytes.data())));
    }
    gchar* folded = g_utf8_casefold(visible.c_str(), -1);
    // Folding can undo the normal form, so the text is normalized again. Full-width "ＡＢＣ" becomes
    // "ABC", then "abc", and so equals the key of "Abc".
    std::string key = Normalized(folded);
    g_free(folded);
    return key;
}

// The owner is the account being renamed, or null for a new one. The checks run in this order
// because the later ones read characters that must first be known to be valid.
void CheckName(World& world, const std::string& name, const Account* owner) {
    if (!g_utf8_validate(name.c_str(), static_cast<gssize>(name.size()), nullptr)) {
        throw Refusal(400, "A user name is text in UTF-8.");
    }
    const std::vector<gunichar> characters = Characters(name);
    // Counts code points, not bytes: three letters of two bytes each are 3, not 6.
    if (characters.size() < 3 || characters.size() > 20) throw Refusal(400, "A user name has 3 to 20 characters.");
    if (HasHiddenCharacters(characters)) {
        throw Refusal(400, "A user name has no hidden characters, such as those that turn text around.");
    }
    // Commas part the names of a match search, and an @ would pass for an e-mail address at login.
    if (HasSpaces(characters) || std::ranges::any_of(name, [](char c) { return c == ' ' || c == ',' || c == '@'; })) {
        throw Refusal(400, "A user name has no spaces, commas or @.");
    }
    const Account* holder = FindAccount(world, name);
    // An owner who is found under the new name may keep it, so "anna" can become "Anna".
    if (holder && holder != owner) throw Refusal(409, "That user name is taken, or one that looks the same.");
}

}  // namespace

// Checks nothing and sets neither address nor password; Register does both. The counter also
// numbers friendships, so account ids may have gaps: with lastId at 41 the next account is "u42".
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
    // The account is made after the last check, so a refused registration leaves none behind.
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
    // Accounts without an address would otherwise match an empty search text.
    if (nameOrEmail.empty()) return nullptr;
    const std::string email = LowerCase(nameOrEmail);
    const std::string name = NameKey(nameOrEmail);
    for (auto& [id, account] : world.accounts) {
        if (NameKey(account.name) == name || LowerCase(account.email) == email) return &account;
    }
    return nullptr;
}

// The pointers lead into world.accounts and are good for as long as those accounts stay there.
// ScoreHolder picks from this list by position, so its order matters.
std::vector<const Account*> Computers(const World& world) {
    std::vector<const Account*> computers;
    for (const auto& [id, account] : world.accounts) {
        if (account.role == Role::Computer) computers.push_back(&account);
    }
    return computers;
}

// The result may be a request that is still open; AreFriends is the test for a confirmed tie.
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
