/*
 * Feeds the version check a series of server answers, good and broken, and records which slides it
 * opens and in which order. Each answer is also expected to leave something in the log, even when
 * no slide is shown.
 */
#include <gtest/gtest.h>

#include "support/engine/test_engine.h"
#include "toolkit/maintenance_or_update_check.h"

namespace Solitaire::GameUtils::VersionCompare {
namespace {

TEST(VersionCheckTest, TheFileDecidesWhichSlidesShow) {
    struct Case {
        /// 0 for no answer.
        int status;
        const char* body;
        const char* slides;
    };
    // The word "yes" is matched by case. A missing version asks for an update, whereas a version
    // of the wrong type, a body that is no JSON object and a failed request show nothing.
    constexpr Case kCases[] = {
        {200, R"({"version": "1.0.0", "maintainance": "Yes"})", ""},
        {200, R"({"version": "1.0.0", "maintainance": "yes"})", "maintenance "},
        {200, R"({"version": "0.9"})", "update "},
        {200, R"({"maintainance": "yes"})", "update maintenance "},
        {200, R"({"version": 2})", ""},
        {200, "null", ""},
        {200, "<html>", ""},
        {404, "{}", ""},
        {0, "", ""},
    };
    for (const Case& c : kCases) {
        // A new engine for each case, so no log text or slide is carried over from the one before.
        Testing::TestEngine game;
        std::string slides;
        auto& check = game.Spawn<MaintenanceOrUpdateCheck>();
        check.versionUrl = "https://example.org/version.json";
        check.updateSlide = Unowned([&] { slides += "update "; });
        check.maintenanceSlide = Unowned([&] { slides += "maintenance "; });
        // Stands in for the network: status 0 fails the request, other values reply with the body.
        game.http.server = [&](auto& call) {
            c.status ? call.Reply(c.status, c.body) : call.Fail(RequestState::Error);
        };
        game.Frames(3);
        EXPECT_EQ(slides, c.slides) << c.body;
        EXPECT_NE(game.log.Text(), "") << c.body;
    }
}

}  // namespace
}  // namespace Solitaire::GameUtils::VersionCompare
