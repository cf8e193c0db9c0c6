/*
 * Runs the same tests over five screens that show a list from the service, each described by a row
 * of a table: where its list comes from, a sample entry, the taps that lead there and back, and
 * the messages to expect. A test first sets the service's reply or fault, then opens the screen as
 * a player would and looks at the visible texts. Replies range from wrong types and broken JSON to
 * huge lists, bad text and outages. Results has no way back in its row, and the tests take that as
 * the sign of a screen that comes up by itself.
 */
#include "account_fixture.h"
#include "engine/engine.h"
#include "engine/ui/text.h"

namespace Solitaire::Testing {
namespace {

// A new list screen needs just another row in kScreens. An empty `close` makes the tests tap
// "results-reveal" or skip the screen altogether.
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
    /// Entries that cannot be read, each as the service might send one.
    std::vector<std::string_view> unreadableEntries = {};

    // The test names are made from this output, so each name must be unique and hold nothing but
    // letters, digits and underscores.
    friend void PrintTo(const ListScreen& screen, std::ostream* out) { *out << screen.name; }
};

constexpr char kGame[] = R"({"player_name":"@","opponent_name":"@","game_date":"@","player_score":4242})";

const ListScreen kScreens[] = {
    {"History",
     "game/history",
     "game",
     kGame,
     {"footer-history"},
     {"history-back"},
     "That is all for now",
     "The reply could not be read",
     {R"({"opponent_name":"Bad","player_score":"4242"})", R"({"opponent_name":7})",
      R"({"opponent_name":"Bad","player_score":1000000000000000})"}},
    {"Leaderboard",
     "vqtournament/game/leaderboard",
     "player",
     R"({"player_name":"@","score":4242})",
     {"open-tournament", "open-leaderboard"},
     {"leaderboard-back", "tournament-back"},
     "Nobody has played yet",
     "The reply could not be read",
     {R"({"player_name":"Bad","score":"4242"})", R"({"player_name":7,"score":1})",
      R"({"player_name":"Bad","score":1000000000000000})", R"({"player_name":"Bad","game_played":"ten"})"}},
    {"Tasks",
     "game/tasks",
     "task",
     R"({"description":"@","reward":4242})",
     {"open-tasks"},
     {"tasks-back"},
     "No tasks right now",
     "The reply could not be read",
     {R"({"id":"x","description":"Bad"})", R"({"description":"Bad","reward":"ten"})", R"({"description":7})"}},
    {"Shop",
     "shop/items",
     "items",
     R"({"name":"@","price":4242,"itemGroup":"merchandise"})",
     {"footer-shop"},
     {"shop-back"},
     "Nothing on this shelf yet",
     "The reply could not be read",
     {R"({"id":"x","price":1,"itemGroup":"merchandise"})", R"({"price":"1.50","itemGroup":"merchandise"})",
      R"({"price":1,"itemGroup":7})"}},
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

// Moves on by one character after a match, so overlapping ones count too: "aa" occurs twice in
// "aaa".
std::size_t Occurrences(std::string_view text, std::string_view piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

class BadListsTest : public AccountFixture, public ::testing::WithParamInterface<ListScreen> {
protected:
    // The reply is in place before the first tap, since opening the screen is what asks for it.
    void OpenWith(const std::string& body) {
        service.Replace(screen.path, body);
        // Follow takes a braced list, which a vector cannot become, so the controls are passed one
        // by one.
        for (const std::string_view control : screen.open) Follow({control});
    }

    void Close() {
        for (const std::string_view control : screen.close) Follow({control});
    }

    std::string Entry(const std::string& text) const {
        std::string entry;
        // The text goes in as it is, without JSON escaping. Tests rely on this to send escape
        // sequences and broken bytes, but a quotation mark in it would end the JSON string.
        for (const char c : std::string_view(screen.entry)) c == '@' ? entry += text : entry += c;
        return entry;
    }

    const ListScreen& screen = GetParam();
};

TEST_P(BadListsTest, LeaveASoundScreen) {
    service.Replace("game/shownall", "{}");
    StartAsMember();
    // A missing list, null and [] all count as empty. A value of the wrong type, an entry that is
    // no object and broken JSON count as unreadable.
    const std::pair<const char*, const char*> cases[] = {
        {R"("other":1)", screen.whenEmpty},
        {"{}:null", screen.whenEmpty},
        {"{}:[]", screen.whenEmpty},
        {"{}:7", screen.whenUnreadable},
        {R"({}:["text"])", screen.whenUnreadable},
        {"{}:[", screen.whenUnreadable},
    };
    for (const auto& [member, expected] : cases) {
        // The braces in `member` are filled with the quoted key: for History "{}:7" becomes
        // {"game":7}, and "{}:[" becomes {"game":[}, which does not parse. The pattern varies at
        // run time, hence fmt::runtime.
        OpenWith("{" + fmt::format(fmt::runtime(member), fmt::format(R"("{}")", screen.key)) + "}");
        EXPECT_TRUE(game.Shows(expected)) << member;
        Close();
    }

    std::vector<std::string> entries(10'000, Entry("x"));
    // The raw string leaves the escapes to the JSON parser, which turns them into a null
    // character, a line break, a change of writing direction and a Chinese character. The "{}%s"
    // would show up a text that is used as a format.
    entries.back() = Entry(std::string(200'000, 'W') + R"(\u0000\n\u202e\u6f22{}%s)");
    const std::size_t textsBefore = FindAll<Text>().size();
    OpenWith(List(screen.key, entries));
    // The results hide their rows until this tap.
    if (screen.close.empty()) Follow({"results-reveal"});
    // From here on a request for more fails, so pulling past the end cannot bring the same 10,000
    // entries again.
    service.Fail(screen.path);
    PullPastEnd();
    EXPECT_TRUE(game.Shows("4242"));
    // Building a row for each entry would add at least 10,000 texts; the bound leaves room for
    // those near the view.
    EXPECT_LT(FindAll<Text>().size(), textsBefore + 300) << "rows far from the view were built";
    game.Shot(game.DataFolder() / "drawn.png");
}

TEST_P(BadListsTest, ShowEveryOtherRowOfAListWhereOneTextIsNotUtf8) {
    service.Replace("game/shownall", "{}");
    StartAsMember();
    std::vector<std::string> entries;
    for (int i = 0; i < 20; ++i) entries.push_back(Entry(fmt::format("Row {}", i)));
    // None of these bytes is valid UTF-8: 0xFF and 0xFE never occur in it, C0 AF is an overlong
    // form, and ED A0 80 encodes half of a surrogate pair.
    entries[1] = Entry("Bad\xFF\xFE\xC0\xAFNa\xED\xA0\x80me");
    // As a service that cuts names in UTF-16 units sends them.
    entries[2] = Entry(R"(Cut\ud83d)");
    OpenWith(List(screen.key, entries));
    if (screen.close.empty()) Follow({"results-reveal"});
    EXPECT_TRUE(game.Shows("4242"));
    // Of the screens that show the entries' texts.
    EXPECT_TRUE(!game.Shows("Row 3") || game.Shows("Cut\uFFFD"));
    // Both failure messages contain these words, so one bad text must not cost the player the
    // whole list.
    EXPECT_FALSE(game.Shows("could not"));
}

TEST_P(BadListsTest, LeaveOutOnlyTheEntryThatCannotBeReadAndLogIt) {
    if (screen.close.empty()) GTEST_SKIP() << "these come up by themselves, and only once";
    StartAsMember();
    // Closes the screen again after reading it, so that the next call opens it afresh with its own
    // reply.
    const auto shown = [&](const std::vector<std::string>& entries) {
        OpenWith(List(screen.key, entries));
        std::vector<std::string> texts = game.Texts();
        Close();
        return texts;
    };
    const auto leftOut = [&] {
        return Occurrences(game.Log(), "Row left out of the reply to " + std::string(screen.path));
    };
    // What two good rows look like by themselves. A bad entry between them must change nothing,
    // not even the numbers on the leaderboard.
    const std::vector<std::string> sound = shown({Entry("Row 0"), Entry("Row 2")});
    ASSERT_THAT(sound, ::testing::Not(::testing::Contains(::testing::HasSubstr("could not"))));

    std::vector<std::string_view> entries = screen.unreadableEntries;
    // null is left out too, but without a line in the log.
    entries.push_back("null");
    for (const std::string_view entry : entries) {
        SCOPED_TRACE(entry);
        // The log keeps growing over the cases, so the difference is what belongs to this entry.
        const std::size_t before = leftOut();
        EXPECT_EQ(shown({Entry("Row 0"), std::string(entry), Entry("Row 2")}), sound);
        EXPECT_EQ(leftOut() - before, entry == "null" ? 0u : 1u);
    }
}

TEST_P(BadListsTest, SayWhetherNoReplyCameOrItCouldNotBeRead) {
    if (screen.close.empty()) GTEST_SKIP() << "these come up by themselves, and stay away on a failure";
    StartAsMember();
    // Each case also names the other's message, so a screen that showed both would fail.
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
        // Lifts the fault, so that the next case meets its own and no other.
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
    // That trip home is now over and cannot close the screen that is opened next.
    ASSERT_EQ(game.Slide(), "home");
    for (const std::string_view control : screen.open) Follow({control});
    EXPECT_TRUE(game.Shows("This could not be loaded"));
    EXPECT_FALSE(game.Shows(screen.whenEmpty)) << "nobody knows that the list is empty";

    service.Replace(screen.path, List(screen.key, {Entry("x")}));
    // Forgets the attempts made so far, so the count at the end covers what was sent after the
    // service came back.
    service.ForgetRequests();
    service.Start();
    // No control is touched here: the open screen has to ask again by itself.
    EXPECT_TRUE(game.WaitForText("4242", 40));
    EXPECT_FALSE(game.Shows("This could not be loaded"));
    // Time enough for a retry that was not cancelled to show up as a second request.
    game.Wait(30);
    EXPECT_EQ(service.Requests(screen.path).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, BadListsTest, ::testing::ValuesIn(kScreens), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace Solitaire::Testing
