#include "account_fixture.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Solitaire::Testing {
namespace {

struct ListScreen {
    const char* name;
    const char* path;
    const char* key;
    /// One entry, in which "@" stands for its text and the number is 4242.
    const char* entry;
    /// From home to the screen, and back.
    std::vector<std::string_view> open, close;
    /// What says that the list is empty, and that its reply could not be read.
    const char* whenEmpty;
    const char* whenUnreadable = "The reply could not be read";

    friend void PrintTo(const ListScreen& screen, std::ostream* out) { *out << screen.name; }
};

constexpr char kGame[] = R"({"player_name":"@","opponent_name":"@","game_date":"@","player_score":4242})";

const ListScreen kScreens[] = {
    {"History", "game/history", "game", kGame, {"footer-history"}, {"history-back"}, "That is all for now"},
    {"Leaderboard",
     "vqtournament/game/leaderboard",
     "player",
     R"({"player_name":"@","score":4242})",
     {"open-tournament", "open-leaderboard"},
     {"leaderboard-back", "tournament-back"},
     "Nobody has played yet"},
    {"Tasks",
     "game/tasks",
     "task",
     R"({"description":"@","reward":4242})",
     {"open-tasks"},
     {"tasks-back"},
     "No tasks right now"},
    {"Shop",
     "shop/items",
     "items",
     R"({"name":"@","price":4242,"itemGroup":"merchandise"})",
     {"footer-shop"},
     {"shop-back"},
     "Nothing on this shelf yet"},
    // These come up by themselves, so without any the player simply stays at home.
    {"Results",
     "game/notifications",
     "game",
     kGame,
     {"footer-help", "footer-home"},
     {},
     "PLAY OFFLINE",
     "PLAY OFFLINE"},
};

class BadListsTest : public AccountFixture, public ::testing::WithParamInterface<ListScreen> {
protected:
    void OpenWith(const std::string& body) {
        service.Replace(screen.path, body);
        for (const std::string_view control : screen.open) Follow({control});
    }

    void Close() {
        for (const std::string_view control : screen.close) Follow({control});
    }

    std::string Entry(const std::string& text) const {
        std::string entry;
        for (const char c : std::string_view(screen.entry)) c == '@' ? entry += text : entry += c;
        return entry;
    }

    const ListScreen& screen = GetParam();
};

TEST_P(BadListsTest, LeaveASoundScreen) {
    service.Replace("game/shownall", "{}");
    StartAsMember();
    const std::pair<const char*, const char*> cases[] = {
        {R"("other":1)", screen.whenEmpty},
        {"{}:null", screen.whenEmpty},
        {"{}:[]", screen.whenEmpty},
        {"{}:7", screen.whenUnreadable},
        {R"({}:["text"])", screen.whenUnreadable},
        {"{}:[", screen.whenUnreadable},
    };
    for (const auto& [member, expected] : cases) {
        OpenWith("{" + fmt::format(fmt::runtime(member), fmt::format(R"("{}")", screen.key)) + "}");
        EXPECT_TRUE(game.Shows(expected)) << member;
        Close();
    }

    std::vector<std::string> entries(10'000, Entry("x"));
    entries.back() = Entry(std::string(200'000, 'W') + R"(\u0000\n\u202e\u6f22{}%s)");
    const std::size_t textsBefore = FindAll<Text>().size();
    OpenWith(List(screen.key, entries));
    if (screen.close.empty()) Follow({"results-reveal"});
    service.Fail(screen.path);
    PullPastEnd();
    EXPECT_TRUE(game.Shows("4242"));
    EXPECT_LT(FindAll<Text>().size(), textsBefore + 300) << "rows far from the view were built";
    game.Shot(game.DataFolder() / "drawn.png");
}

TEST_P(BadListsTest, ShowEveryOtherRowOfAListWhereOneTextIsNotUtf8) {
    service.Replace("game/shownall", "{}");
    StartAsMember();
    std::vector<std::string> entries;
    for (int i = 0; i < 20; ++i) entries.push_back(Entry(fmt::format("Row {}", i)));
    entries[1] = Entry("Bad\xFF\xFE\xC0\xAFNa\xED\xA0\x80me");
    OpenWith(List(screen.key, entries));
    if (screen.close.empty()) Follow({"results-reveal"});
    EXPECT_TRUE(game.Shows("4242"));
    EXPECT_FALSE(game.Shows("could not"));
}

TEST_P(BadListsTest, SayWhetherNoReplyCameOrItCouldNotBeRead) {
    if (screen.close.empty()) GTEST_SKIP() << "these come up by themselves, and stay away on a failure";
    StartAsMember();
    const struct {
        const char* what;
        std::function<void()> fault;
        const char* shown;
        const char* unshown;
    } cases[] = {
        {"no reply", [&] { service.HangUp(screen.path); }, "This could not be loaded", "The reply could not be read"},
        {"not JSON", [&] { service.Nonsense(screen.path); }, "The reply could not be read", "This could not be loaded"},
    };
    for (const auto& [what, fault, shown, unshown] : cases) {
        SCOPED_TRACE(what);
        fault();
        for (const std::string_view control : screen.open) Follow({control});
        EXPECT_TRUE(game.Shows(shown));
        EXPECT_FALSE(game.Shows(unshown));
        service.Heal();
        Close();
    }
}

TEST_P(BadListsTest, OpenedInAnOutageFillInOnceWhenTheServiceAnswers) {
    if (screen.close.empty()) GTEST_SKIP() << "nothing is shown of a failed load";
    StartAsMember();
    service.Stop();
    // The first failure of an outage sends the lobby home.
    Follow({"footer-help"});
    ASSERT_EQ(game.Slide(), "home");
    for (const std::string_view control : screen.open) Follow({control});
    EXPECT_TRUE(game.Shows("This could not be loaded"));
    EXPECT_FALSE(game.Shows(screen.whenEmpty)) << "nobody knows that the list is empty";

    service.Replace(screen.path, List(screen.key, {Entry("x")}));
    service.ForgetRequests();
    service.Start();
    EXPECT_TRUE(game.WaitForText("4242", 40));
    EXPECT_FALSE(game.Shows("This could not be loaded"));
    game.Wait(30);
    EXPECT_EQ(service.Requests(screen.path).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, BadListsTest, ::testing::ValuesIn(kScreens), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace Solitaire::Testing
