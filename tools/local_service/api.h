#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "local_service/world.h"

namespace Solitaire::LocalService {

using Json = nlohmann::ordered_json;

inline constexpr char kGameName[] = "solitaire";

/// A request to the API whose token has been accepted.
struct Call {
    World& world;
    Account& player;
    Account& device;
    const Json& body;  ///< An object, empty if nothing was sent.
    std::string tail;  ///< What follows a route's path that ends in a slash.

    /// Fields of the body. One that is missing or of another type refuses the request.
    std::string Text(const char* key) const;
    int Number(const char* key) const;
};

enum class Access { Anyone, Members };

/// `Saved` makes the handler a transaction: on disk before the reply goes out, or undone.
enum class Effect { Unsaved, Saved };

struct Route {
    std::string_view verb;
    std::string_view path;  ///< Below "/v2/".
    Access access;
    Effect effect;
    Json (*handle)(const Call&);
};

std::span<const Route> AccountRoutes();
std::span<const Route> PlayRoutes();
std::span<const Route> ResultRoutes();
std::span<const Route> FriendRoutes();

/// The reply that starts a match in the game, and the one that says that the balance falls short.
Json FoundMatch(const Match& match, const std::string& opponentNames);
Json NoCoins();

/// How dates in lists read.
std::string DateOf(const Match& match);

}  // namespace Solitaire::LocalService
