#pragma once

#include <optional>
#include <string>

#include "engine/json.h"
#include "service/kestrune.h"

namespace Kestrune::Model::SerializedData {

/// The body of device authentication and of unlinking.
struct DeviceAuth {
    std::string id;
    JSON_FIELDS(id)
};

struct PlayerAuth {
    std::string email, password;
    JSON_FIELDS(email, password)
};

struct VrsData {
    std::string additionalProp1, additionalProp2, additionalProp3;
    JSON_FIELDS(additionalProp1, additionalProp2, additionalProp3)
};

/// The payload of a bearer token. `usn` is the user name, and `ust` is "member" for a registered account.
struct VqTokenData {
    std::string uid, usn, ust, prj;
    VrsData vrs;
    std::string exp;
    JSON_FIELDS(uid, usn, ust, prj, vrs, exp)
};

struct AuthenticationData {};

/// Money is in cents. A figure that the reply leaves out, or gives as null, is not known.
struct UserFinancials {
    std::optional<int> coins, qor_coins, total_witdrawn, stars;
    JSON_FIELDS(coins, qor_coins, total_witdrawn, stars)
};

/// `avatarUrl` is the name of one of our avatar pictures, not an address.
struct PlayerProfile {
    std::string username, avatarUrl;
    JSON_FIELDS(username, avatarUrl)
};

}  // namespace Kestrune::Model::SerializedData

namespace Solitaire::GameScripts {

/// The body of a refusal; `message` is meant for the player.
struct ServerMessage {
    std::string code, message;
    JSON_FIELDS(code, message)
};

}  // namespace Solitaire::GameScripts
