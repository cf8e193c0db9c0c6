#include "local_service/router.h"

#include <nlohmann/json.hpp>

#include "local_service/accounts.h"
#include "local_service/api.h"
#include "local_service/competitions.h"
#include "local_service/crypto.h"
#include "local_service/pages.h"

namespace Solitaire::LocalService {
namespace {

constexpr std::string_view kApiRoot = "/v2/";
constexpr char kVersionFile[] = "/down/solitaire_apk.json";

Reply JsonReply(const Json& json, int status = 200) {
    return {.status = status, .body = json.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply ErrorReply(int status, const std::string& message) {
    return JsonReply({{"code", std::to_string(status)}, {"message", message}}, status);
}

Json BodyOf(const Request& request) {
    Json body = request.body.empty() ? Json::object() : Json::parse(request.body);
    if (!body.is_object()) throw Refusal(400, "The body is not a JSON object.");
    return body;
}

/// What follows the scheme in the Authorization header; empty if the scheme is another.
std::string Authorization(const Request& request, const std::string& scheme) {
    const std::string header = request.Header("authorization");
    return header.starts_with(scheme + ' ') ? header.substr(scheme.size() + 1) : "";
}

Json AuthenticateDevice(World& world, const Request& request, const Transact& transact) {
    if (!SameSecret(Authorization(request, "Basic"), world.credential)) {
        throw Refusal(401, "The game's credential is not valid.");
    }
    const auto id = BodyOf(request).at("id").get<std::string>();
    if (id.empty()) throw Refusal(400, "The device has no identifier.");
    std::string token;
    transact([&] { token = IssueToken(world, id); });
    return {{"token", token}, {"refreshToken", RandomText(32)}};
}

const Route& FindRoute(std::string_view verb, std::string_view path) {
    for (const auto routes : {AccountRoutes(), PlayRoutes(), ResultRoutes(), FriendRoutes()}) {
        for (const Route& route : routes) {
            const bool fits = route.path.ends_with('/') ? path.starts_with(route.path) : path == route.path;
            if (fits && verb == route.verb) return route;
        }
    }
    throw Refusal(404, "There is no such request.");
}

Json CallApi(World& world, const Request& request, const Transact& transact) {
    const std::string path = request.path.substr(kApiRoot.size());
    if (request.verb == "POST" && path == "account/authenticate/device") {
        return AuthenticateDevice(world, request, transact);
    }
    const Route& route = FindRoute(request.verb, path);
    const Bearer bearer = CheckToken(world, Authorization(request, "Bearer"));
    if (route.access == Access::Members && bearer.player.role != Role::Member)
        throw Refusal(403, "Please log in first.");

    const Json body = BodyOf(request);
    const Call call{world, bearer.player, bearer.device, body, path.substr(route.path.size())};
    if (route.effect == Effect::Unsaved) return route.handle(call);
    Json reply;
    transact([&] { reply = route.handle(call); });
    return reply;
}

}  // namespace

std::string Call::Text(const char* key) const {
    return body.at(key).get<std::string>();
}

int Call::Number(const char* key) const {
    const Json& field = body.at(key);
    if (!field.is_number_integer() || field != field.get<int>())
        throw Refusal(400, key + std::string(" is no integer."));
    return field.get<int>();
}

Reply Answer(World& world, const Request& request, const Transact& transact) {
    if (request.path == kVersionFile) {
        return JsonReply({{"version", world.version}, {"maintainance", world.maintenance ? "yes" : "no"}});
    }
    if (!request.path.starts_with(kApiRoot)) return ServePage(world, request, transact);
    try {
        return JsonReply(CallApi(world, request, transact));
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.what());
    } catch (const Json::parse_error&) {
        return ErrorReply(400, "The body is not JSON.");  // The parser's own message would quote it, password and all.
    } catch (const Json::exception& error) {
        return ErrorReply(400, error.what());
    } catch (const std::exception& error) {
        return ErrorReply(500, error.what());
    }
}

std::string ClientConfig(const World& world, const std::string& url) {
    const Json london = {{"lat", 51.5}, {"lon", -0.12}};  // Paid play is allowed there.
    const Json config = {
        {"api_url", url + std::string(kApiRoot)},
        {"client_credential", world.credential},
        {"account_site", url},
        {"version_url", url + kVersionFile},
        {"landing_url", url + "/"},
        {"chat_url", url + "/chat"},
        {"support_mail", "support@example.com"},
        {"leaderboard_id", kCurrentLeaderboard},
        {"location", london},
    };
    return config.dump(2) + '\n';
}

}  // namespace Solitaire::LocalService
