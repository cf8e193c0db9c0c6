/*
 * Exercises accounts through requests to a test service: device tokens, the rights of guests and
 * members, profile names, the web pages and the demonstration member. Each test builds its own
 * service and the devices it needs, which send requests under the authorization they hold. A
 * device changes state by authenticating, logging in, having its token expire or being unlinked,
 * and the statuses and claims that follow tell what it may do.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "device.h"
#include "local_service/crypto.h"
#include "support/service/test_service.h"

namespace Solitaire::LocalService {
namespace {

using testing::HasSubstr;
using testing::Not;
using Testing::TestService;

TEST(LocalServiceAccounts, RefusesAWrongCredentialAndForgedOrExpiredTokens) {
    TestService service;
    Device device(service, "one"), other(service, "two");
    const std::string mine = device.authorization, theirs = other.authorization;
    // Header and payload of one token with the signature of another. Both halves are genuine, so
    // only checking the signature against this payload can expose the mix.
    const std::string forged = theirs.substr(0, theirs.rfind('.')) + mine.substr(mine.rfind('.'));

    for (const std::string& wrong : {forged, std::string("Bearer "), std::string("Basic d3Jvbmc=")}) {
        other.authorization = wrong;
        EXPECT_EQ(other.Send("GET", "account").status, 401) << wrong;
        // A wrong credential is refused even where a device signs in, although its id is known.
        EXPECT_EQ(other.StatusOfPost("account/authenticate/device", {{"id", "two"}}), 401) << wrong;
    }

    EXPECT_TRUE(device.Claims()["exp"].is_string());
    const Json account = device.Get("account");
    service.ExpireTokens();
    EXPECT_EQ(device.Send("GET", "account").status, 401);
    device.Authenticate();
    EXPECT_EQ(device.Get("account"), account);
}

TEST(LocalServiceAccounts, AGuestPlaysFreeUntilLinkedAndAgainOnceUnlinked) {
    TestService service;
    Device device(service, "one");
    EXPECT_EQ(device.Claims()["ust"], "guest");
    EXPECT_EQ(device.Play(device.Get("game/find/free")["game_id"], 40)["player_score"], 40);
    EXPECT_EQ(device.Send("GET", "game/find/paid/1").status, 403);
    EXPECT_EQ(device.StatusOfPost("account/link/email", {{"email", "Demo"}, {"password", "a guess"}}), 403);

    device.LogIn(service.DemoLogin());
    EXPECT_EQ(device.Claims()["ust"], "member");
    EXPECT_EQ(device.Get("account/financials")["coins"], kDemoBalance);

    EXPECT_EQ(device.Send("GET", "account/unlink/device", R"({"id":"one"})").status, 200);
    // Unlinking voids the token the device still holds, so it has to authenticate again before it
    // can act, now as a guest.
    EXPECT_EQ(device.Send("GET", "account").status, 401);
    device.Authenticate();
    EXPECT_EQ(device.Claims()["ust"], "guest");
}

TEST(LocalServiceAccounts, AProfileChangeIsTakenWholeOrNotAtAll) {
    TestService service;
    const Device ann = Device::OfMember(service, "Ann", 0);
    // The rows act on one member in turn. The empty avatar of the second row leaves avatar8 from
    // the first in place, and a bad avatar also rejects the name sent with it.
    const struct {
        const char* body;
        int status;
    } changes[] = {
        {R"({"username":"Ann","avatarUrl":"avatar8"})", 200},
        {R"({"username":"Аня","avatarUrl":""})", 200},
        {R"({"username":"demo"})", 409},
        {R"({"username":"a,b,c"})", 400},
        {R"({"username":"Other","avatarUrl":"../cards"})", 400},
        {R"({"username":7})", 400},
        {"{", 400},
    };
    for (const auto& [body, status] : changes) EXPECT_EQ(ann.Send("PUT", "account", body).status, status) << body;
    EXPECT_EQ(ann.Get("account")["user"]["username"], "Аня");
    EXPECT_EQ(ann.Get("account")["user"]["avatar_url"], "avatar8");
}

TEST(LocalServiceAccounts, RefusesNamesWithHiddenCharactersAndNamesThatReadAsAnothers) {
    TestService service;
    // Kenji is one of the service's own players.
    Device::OfMember(service, "Stra\u00DFe", 0);
    const Device ann = Device::OfMember(service, "Ann", 0);
    const struct {
        const char* name;
        int status;
    } names[] = {
        {"\u202EijneK", 400},
        {"\u2067Kenji\u2069", 400},
        {"Ken\u200Bji", 400},
        {"abc\u202Egnp.exe", 400},
        {"\u200DKenji", 400},
        {"Ken\u00A0ji", 400},
        {"Ken\u200Dji", 409},
        {"\uFF2B\uFF45\uFF4E\uFF4A\uFF49", 409},
        {"KENJI", 409},
        {"STRASSE", 409},
        {"\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", 200},
        {"\U0001F469\u200D\U0001F4BB\U0001F3B2", 200},
    };
    for (const auto& [name, status] : names) {
        const std::string body = nlohmann::json{{"username", name}}.dump();
        EXPECT_EQ(ann.Send("PUT", "account", body).status, status) << body;
    }
    EXPECT_EQ(ann.Get("account")["user"]["username"], "\U0001F469\u200D\U0001F4BB\U0001F3B2");

    Device guest(service, "three");
    // %E2%80%8B is the zero-width space from the table above in UTF-8: the web form applies the
    // same rule as the profile request.
    const Reply page =
        guest.Send("POST", "/register/", "username=Ken%E2%80%8Bji&email=k%40example.com&password=12345678");
    EXPECT_EQ(page.status, 400);
    EXPECT_THAT(page.body, HasSubstr("no hidden characters"));
    const Reply taken = guest.Send("POST", "/register/", "username=kenji&email=k%40example.com&password=12345678");
    EXPECT_EQ(taken.status, 409);
    EXPECT_THAT(taken.body, HasSubstr("looks the same"));
}

TEST(LocalServiceAccounts, TheWebPagesRegisterDepositAndInviteWithNamesEscaped) {
    TestService service;
    Device device(service, "one");
    // Decodes to a name that opens with an italic tag and to a password with a space, so a page
    // that echoed the name raw would contain markup.
    const std::string form = "username=%3Ci%3EAnn&email=ann%40example.com&password=two+words";
    const Reply welcome = device.Send("POST", "/register/", form);
    const Reply again = device.Send("POST", "/register/", form);
    EXPECT_EQ(again.status, 409);
    device.LogIn({"ann@example.com", "two words"});

    // Built after the login, so that the path carries the member's token.
    const std::string page = "/deposit/" + ToBase64(device.Token()) + "/solitaire";
    const Reply deposit = device.Send("POST", page, "amount=20");
    // Every amount of the game's deposit slide.
    for (const int dollars : {5, 10, 50, 100, 200}) {
        // The closing angle bracket keeps $5 from matching $50, and $10 from matching $100.
        EXPECT_THAT(deposit.body, HasSubstr(fmt::format("Add ${}<", dollars)));
        EXPECT_EQ(device.Send("POST", page, fmt::format("amount={}", dollars)).status, 200) << dollars;
    }
    EXPECT_EQ(device.Send("POST", page, "amount=-5").status, 400);
    EXPECT_EQ(device.Send("POST", "/deposit/AAAA/solitaire", "amount=20").status, 401);
    // The accepted deposits come to 20 + 365 = 385 dollars, at 100 units of balance each. The two
    // refused requests add nothing.
    EXPECT_EQ(service.Balance("<i>Ann"), kWelcomeGift + 38'500);

    const std::string code = device.Get("friends/info")["userlink"];
    for (const Reply& reply : {welcome, again, deposit, device.Send("GET", "/invite/solitaire/" + code)}) {
        EXPECT_THAT(reply.body, testing::AllOf(HasSubstr("Ann"), Not(HasSubstr("<i>"))));
    }
}

TEST(LocalServiceAccounts, TheDemonstrationMemberHasSomethingOnEveryScreen) {
    TestService service;
    Device demo(service, "one");
    demo.LogIn(service.DemoLogin());
    const std::pair<const char*, const char*> lists[] = {
        {"friends/list", "friends"},    {"friends/requests", "friends"},      {"friends/sendrequests", "friends"},
        {"game/tasks", "task"},         {"game/tasks/done", "task"},          {"shop/items", "items"},
        {"game/notifications", "game"}, {"game/notifications", "challanges"}, {"game/notifications", "friendsRequests"},
    };
    for (const auto& [path, key] : lists) EXPECT_GE(demo.Get(path)[key].size(), 2u) << path << ' ' << key;

    std::vector<size_t> pages;
    for (int page = 0; page < 4; ++page)
        pages.push_back(demo.Post("game/history", {{"start_record", page}})["game"].size());
    // start_record counts pages, not games: 0, 1 and 2 give 10 + 10 + 6 = 26 games, and a page
    // past the end is empty.
    EXPECT_THAT(pages, testing::ElementsAre(10, 10, 6, 0));
}

}  // namespace
}  // namespace Solitaire::LocalService
