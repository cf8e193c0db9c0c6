/*
 * Answers the API's requests about the player's own account: profile, balance, login, invitation
 * settings and tasks, along with the shop's list. Handlers read the Call's body, change the
 * World's accounts in place and return the reply as JSON. Logging in and out changes the device's
 * guest account, not the player of the current call. The table at the end ties each handler to its
 * path and states who may call it and whether its changes are saved.
 */
#include <nlohmann/json.hpp>

#include "local_service/accounts.h"
#include "local_service/api.h"
#include "local_service/crypto.h"
#include "local_service/tasks.h"

namespace Solitaire::LocalService {
namespace {

constexpr struct {
    const char* name;
    const char* description;
    int price;
    // Shop numbers the items by their place here, so the first is 1 and the mug is 8. An item put
    // in the middle shifts the ids of those after it.
    const char* group;
} kShop[] = {
    {"Midnight felt", "A deep blue table", 150, "backgrounds"},
    {"Claret felt", "A warm red table", 150, "backgrounds"},
    {"Walnut", "A polished wooden table", 300, "backgrounds"},
    {"Lattice", "Fine lines on blue", 100, "cardbacks"},
    {"Sunburst", "Golden rays", 200, "cardbacks"},
    {"Harlequin", "Red and black diamonds", 250, "cardbacks"},
    {"Deck of cards", "The game's own deck, in print", 900, "merchandise"},
    {"Mug", "With the ace of spades", 1200, "merchandise"},
    {"T-shirt", "Patience is a virtue", 2000, "merchandise"},
};

Json Profile(const Call& call) {
    const Account& player = call.player;
    return {
        {"user",
         {{"id", player.id}, {"username", player.name}, {"displayName", player.name}, {"avatar_url", player.avatar}}},
        {"email", player.email}};
}

Json ChangeProfile(const Call& call) {
    // The name changes before the avatar is checked. If the avatar is then refused, it is the
    // route's Saved effect that takes the new name back.
    Rename(call.world, call.player, call.Text("username"));
    // A change of name leaves the avatar unset, be it as a missing key, a null or an empty text.
    const bool given = call.body.contains("avatarUrl") && !call.body["avatarUrl"].is_null();
    const std::string avatar = given ? call.Text("avatarUrl") : "";
    if (!avatar.empty()) {
        // Among texts of seven characters, those from "avatar1" to "avatar8" differ in the last
        // digit alone. Without the length test "avatar10" would pass, as it sorts between
        // "avatar1" and "avatar2".
        if (avatar.size() != 7 || avatar < "avatar1" || avatar > "avatar8")
            throw Refusal(400, "There is no such avatar.");
        call.player.avatar = avatar;
    }
    return Profile(call);
}

Json Financials(const Call& call) {
    const Account& player = call.player;
    return {{"coins", player.coins}, {"qor_coins", player.qor}, {"total_witdrawn", 0}, {"stars", player.stars}};
}

Json Link(const Call& call) {
    // The login panel offers the user name of the last login in its e-mail field, so either will do.
    const Account* member = FindAccount(call.world, call.Text("email"));
    // Guests and computers cannot be logged in to. An unknown name and a wrong password get the
    // same answer, which does not tell which of them was wrong.
    if (!member || member->role != Role::Member || !PasswordMatches(member->passwordHash, call.Text("password"))) {
        throw Refusal(403, "Wrong e-mail or password.");
    }
    // The call's player stays who it was. The link counts from the next token, which IssueToken
    // makes out to whoever the device is logged in as.
    call.device.linkedMember = member->id;
    return Json::object();
}

Json Unlink(const Call& call) {
    // The account holds a digest of the device id, so the id sent is digested before the two are
    // compared.
    if (Digest(call.Text("id")) != call.device.deviceDigest) throw Refusal(403, "That is another device.");
    call.device.linkedMember.clear();
    return Json::object();
}

Json Invitation(const Call& call) {
    return {{"userlink", call.player.id}, {"play_friends_only", call.player.friendsOnly}};
}

Json ChangeInvitation(const Call& call) {
    call.player.friendsOnly = call.body.at("play_friends_only").get<bool>();
    return Invitation(call);
}

Json AllTasks(const Call&) {
    Json rows = Json::array();
    for (const Task& task : Tasks()) {
        rows.push_back(
            {{"id", task.id}, {"description", task.description}, {"reward", task.reward}, {"rewardType", "qor"}});
    }
    return {{"task", rows}};
}

Json DoneTasks(const Call& call) {
    Json rows = Json::array();
    for (const Task& task : Tasks()) {
        // The rows follow the order of Tasks(), not the order in which the player did them.
        if (call.player.tasksDone.contains(task.id))
            rows.push_back({{"id", task.id}, {"description", task.description}});
    }
    return {{"task", rows}};
}

Json Shop(const Call&) {
    Json rows = Json::array();
    for (const auto& item : kShop) {
        // The size is read before the row is added, so the first id is 1.
        rows.push_back({{"id", rows.size() + 1},
                        {"name", item.name},
                        {"description", item.description},
                        {"price", item.price},
                        {"itemGroup", item.group}});
    }
    return {{"items", rows}};
}

using enum Access;
using enum Effect;

// Anyone includes guests, but still needs an accepted token. Logging out is a GET that changes the
// device's account, hence Saved.
constexpr Route kRoutes[] = {
    {"GET", "account", Anyone, Unsaved, Profile},
    {"PUT", "account", Anyone, Saved, ChangeProfile},
    {"GET", "account/financials", Anyone, Unsaved, Financials},
    {"POST", "account/link/email", Anyone, Saved, Link},
    {"GET", "account/unlink/device", Anyone, Saved, Unlink},
    {"GET", "friends/info", Anyone, Unsaved, Invitation},
    {"POST", "friends/info", Anyone, Saved, ChangeInvitation},
    {"GET", "game/tasks", Members, Unsaved, AllTasks},
    {"GET", "game/tasks/done", Anyone, Unsaved, DoneTasks},
    {"GET", "shop/items", Anyone, Unsaved, Shop},
};

}  // namespace

std::span<const Route> AccountRoutes() {
    return kRoutes;
}

}  // namespace Solitaire::LocalService
