#include <utility>

#include <nlohmann/json.hpp>

#include "local_service/accounts.h"
#include "local_service/crypto.h"

namespace Solitaire::LocalService {
namespace {

Account& GuestOf(World& world, const std::string& deviceId) {
    const std::string digest = Digest(deviceId);
    for (auto& [id, account] : world.accounts) {
        if (account.deviceDigest == digest) return account;
    }
    Account& guest = AddAccount(world, Role::Guest, "Guest-" + RandomText(5));
    guest.deviceDigest = digest;
    guest.linkedMember = std::exchange(world.nextDeviceMember, "");
    return guest;
}

}  // namespace

std::string IssueToken(World& world, const std::string& deviceId) {
    const Account& device = GuestOf(world, deviceId);
    const Account& player = device.linkedMember.empty() ? device : world.accounts.at(device.linkedMember);
    // The game logs the payload, so the device appears in it as its guest account, never by its identifier.
    const nlohmann::ordered_json payload = {
        {"uid", player.id},
        {"usn", player.name},
        {"ust", player.role == Role::Member ? "member" : "guest"},
        {"prj", "solitaire"},
        {"vrs", {{"additionalProp1", device.id}, {"additionalProp2", ""}, {"additionalProp3", ""}}},
        {"exp", std::to_string(world.now + kTokenLifetime.count())},
    };
    constexpr bool kAsciiOnly = true;
    return SignToken(payload.dump(-1, ' ', kAsciiOnly, nlohmann::json::error_handler_t::replace), world.signingKey);
}

Bearer CheckToken(World& world, const std::string& token) {
    const Refusal invalid(401, "The token is not valid.");
    const auto text = OpenToken(token, world.signingKey);
    if (!text) throw invalid;
    const auto payload = nlohmann::ordered_json::parse(*text);
    if (std::stoll(payload.at("exp").get<std::string>()) <= world.now) throw Refusal(401, "The token has expired.");

    const auto player = world.accounts.find(payload.at("uid").get<std::string>());
    const auto device = world.accounts.find(payload.at("vrs").at("additionalProp1").get<std::string>());
    if (player == world.accounts.end() || device == world.accounts.end()) throw invalid;
    if (player != device && device->second.linkedMember != player->first) throw invalid;
    return {player->second, device->second};
}

}  // namespace Solitaire::LocalService
