#include "app/config.h"

#include <gmock/gmock.h>

namespace Solitaire::App {
namespace {

using ::testing::HasSubstr;

Scenes::GameConfig Defaults() {
    return *Override({}, kDefaultConfig);
}

TEST(Config, OverridesKeyByKey) {
    auto config = Override(Defaults(), R"({"api_url": "http://[::1]:8080/v2/", "paths": {"shop": "store"},
        "location": {"lat": 51.5, "lon": 0}, "tiers": [{"type": "7", "entry": "2.00", "prize": "3.00"}]})");
    ASSERT_TRUE(config) << config.Error();
    EXPECT_EQ(config->paths.shop, "store");
    EXPECT_EQ(config->paths.tasks, "game/tasks");
    EXPECT_EQ(config->match_minutes, 5);
    EXPECT_EQ(config->tiers.size(), 1u);
    EXPECT_EQ(Override(*config, "{}")->location.value().lat, 51.5);
    EXPECT_FALSE(Override(*config, R"({"location": null})")->location);
}

TEST(Config, AFaultIsRefusedByTheNameOfItsKey) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"api_uri": ""})", "api_uri"},
        {R"({"paths": {"shoop": "x"}})", "paths.shoop"},
        {R"({"paths": {"shop": 1}})", "paths.shop"},
        {R"({"game_name": null})", "game_name"},
        {R"({"match_minutes": "5"})", "match_minutes"},
        {R"({"match_minutes": 1.5})", "match_minutes"},
        {R"({"match_minutes": 0})", "match_minutes"},
        {R"({"pile_codes": "ABCD"})", "pile_codes"},
        {R"({"location": {"lat": 1}})", "location.lon"},
        {R"({"location": {"lat": 91, "lon": 0}})", "location.lat"},
        {R"({"tiers": [{"type": "1", "entry": 1, "prize": "2"}]})", "tiers[0].entry"},
        {R"({"tiers": [{"type": "1", "entry": "abc", "prize": "2.00"}]})", "tiers[0].entry"},
        {R"({"tiers": [{"type": "1", "entry": "1.5", "prize": "2.00"}]})", "tiers[0].entry"},
        {R"({"tiers": [{"type": "1", "entry": "1.00", "prize": "-1e308"}]})", "tiers[0].prize"},
        {R"({"tiers": [{"type": "1", "entry": "1.00", "prize": "12345678.00"}]})", "tiers[0].prize"},
        {R"({"tiers": [{"type": "1", "entry": "1.00", "prize": "2."}]})", "tiers[0].prize"},
        {R"({"tiers": [{"type": "0", "entry": "0", "prize": "0"}, {"type": "../x", "entry": "1", "prize": "2"}]})",
         "tiers[1].type"},
        {R"({"tiers": [{"type": "", "entry": "1.00", "prize": "2.00"}]})", "tiers[0].type"},
        {R"({"tiers": [{"type": "gold tier", "entry": "1.00", "prize": "2.00"}]})", "tiers[0].type"},
        {R"({"client_credential": "secret\n"})", "client_credential"},
        {R"({"api_url": "https://secret.example/v1/"})", "api_url"},
        {R"({"api_url": "http://secret.example/v2/"})", "api_url"},
        {R"({"account_site": "http://127.0.0.1.secret.example"})", "account_site"},
        {R"({"version_url": "http://localhost@secret.example/"})", "version_url"},
        {R"({"landing_url": "HTTP://secret.example/"})", "landing_url"},
        {R"({"chat_url": "file:///secret"})", "chat_url"},
        {R"({"api_url": "https://ann:secret@api.example/v2/"})", "api_url"},
        {R"({"chat_url": "https://:secret@chat.example/"})", "chat_url"},
        {"{\"paths\": {\"free_game\": \"game/find/free\\r\\n\"}}", "paths.free_game"},
        {R"({"paths": {"shop": "/secret"}})", "paths.shop"},
        {R"({"paths": {"shop": "shop/../secret"}})", "paths.shop"},
        {R"({"paths": {"shop": "shop?secret"}})", "paths.shop"},
        {R"({"paths": {"shop": "shop items"}})", "paths.shop"},
        {R"({"paths": {"shop": ""}})", "paths.shop"},
        {R"({"support_mail": "help@example.com?cc=secret@example.com"})", "support_mail"},
        {R"({"support_mail": "help@example.com&body=secret"})", "support_mail"},
        {R"({"support_mail": "help desk@example.com"})", "support_mail"},
        {R"({"support_mail": "secret"})", "support_mail"},
        {R"({"tiers": [{"type": "1", "entry": "1.00", "prize": "2.00"}, {"type": "1", "entry": "5.00", "prize": "9.00"}]})",
         "tiers[1].type"},
        {R"({"api_url": "https://one.example/v2/", "api_url": "https://secret.example/v2/"})",
         "\"api_url\" is given twice"},
        {R"({"paths": {"shop": "shop/items", "shop": "secret"}})", "\"paths.shop\" is given twice"},
        {"{\"game_name\": \"sol\xFFitaire\", \"api_url\": \"https://one.example/v2/\", "
         "\"api_url\": \"https://secret.example/v2/\"}",
         "\"api_url\" is given twice"},
        {R"({"tiers": [{"type": "1", "entry": "1.00", "prize": "2.00"}, {"type": "2", "entry": "1.00", "entry": "2.00"}]})",
         "\"tiers[1].entry\" is given twice"},
        {R"({"paths": {"shop": "shop/../secret"}})",
         "\"paths.shop\" must be names of letters, digits, - _ and . joined by /, none of them . or .., such as "
         "game/tasks"},
        {R"({"client_credential": "secret)", "JSON"},
        {"[]", "JSON object"},
    };
    for (const auto& [json, key] : cases) {
        const auto config = Override(Defaults(), json);
        EXPECT_THAT(config.Error(), HasSubstr(key)) << json;
        EXPECT_THAT(config.Error(), ::testing::Not(HasSubstr("secret")));
    }
}

}  // namespace
}  // namespace Solitaire::App
