#include <algorithm>

#include "friends_fixture.h"

namespace Solitaire::Testing {
namespace {

struct List {
    const char *name, *path, *key;
    /// An entry whose text is '@'.
    std::string entry;
    /// From home to the list, and back.
    std::vector<std::string> in, out;
    const char* whenEmpty;
};

void PrintTo(const List& list, std::ostream* out) {
    *out << list.name;
}

const List kLists[] = {
    {"Friends",
     "friends/list",
     "friends",
     R"({"id":#,"friend_id":"f#","name":"@"})",
     {"open-friends", "friends-tab-list"},
     {"friends-back"},
     "No friends yet"},
    {"ReceivedRequests",
     "friends/requests",
     "friends",
     R"({"id":#,"friend_id":"f#","name":"@"})",
     {"open-friends", "friends-tab-requests"},
     {"friends-back"},
     "No requests waiting"},
    {"SentRequests",
     "friends/sendrequests",
     "friends",
     R"({"id":"99999999999#","name":"@"})",
     {"open-friends", "requests-shown", "requests-shown-1"},
     {"friends-back"},
     "No requests sent"},
    {"SentChallenges",
     "friends/challenges",
     "challanges",
     R"({"type":"send","status":"@","username":"@","game_type":"@"})",
     {"open-challenges", "challenges-tab-sent"},
     {"challenges-back"},
     "No challenges sent"},
    {"ReceivedChallenges",
     "friends/challenges",
     "challanges",
     R"({"type":"received","username":"@"})",
     {"open-challenges", "challenges-tab-received"},
     {"challenges-back"},
     "No challenges waiting"},
    {"HeadToHead",
     "friends/jostrahistory",
     "challanges",
     R"({"status":"finished","game_type":"@","score":-2147483648,"myscore":2147483647})",
     {"open-friends", "friends-tab-list", "friend-record-0", "record-tab-finished"},
     {"friendjostra-back", "friends-back"},
     "No games yet"},
};

std::string WithText(const std::string& entry, const std::string& text) {
    std::string filled;
    for (const char each : entry) filled += each == '@' ? text : std::string(1, each);
    return filled;
}

/// `body` with one more entry, whose text is not UTF-8.
std::string OneOfThemNotUtf8(std::string body, const List& list) {
    std::string entry = WithText(list.entry, "Bad\xFF\xFE\xC0\xAFNa\xED\xA0\x80me");
    std::ranges::replace(entry, '#', '9');
    return body.insert(body.rfind(']'), "," + entry);
}

class BadLists : public FriendsFixture, public ::testing::WithParamInterface<List> {};

TEST_P(BadLists, GiveASoundScreenWithAWayBack) {
    const List& list = GetParam();
    const std::string key = std::string("{\"") + list.key + "\":";
    // An unreadable reply leaves what the one before it showed.
    const struct {
        const char* what;
        std::string body;
        bool empty;
        bool unreadable = false;
    } replies[] = {
        {"10,000 long", ListOf(list.key, 10'000, WithText(list.entry, "Игрок #")), false},
        {"with one text that is not UTF-8", OneOfThemNotUtf8(ListOf(list.key, 3, WithText(list.entry, "Good #")), list),
         false},
        {"of the wrong type", key + "7}", false, true},
        {"missing", "{}", true},
        {"huge texts", ListOf(list.key, 3, WithText(list.entry, "\\u0000王\\n" + std::string(200'000, 'W'))), false},
        {"not JSON", "<html>", false, true},
        {"null", key + "null}", true},
    };
    for (const auto& [what, body, empty, unreadable] : replies) {
        SCOPED_TRACE(what);
        service.Replace(list.path, body);
        Go(list.in);
        EXPECT_EQ(Reads(list.whenEmpty), empty);
        EXPECT_EQ(Reads("The reply could not be read"), unreadable);
        EXPECT_FALSE(Reads("This could not be loaded")) << "a reply came";
        game.Wheel({0, -600}, -100'000);
        Go(list.out);
        ASSERT_EQ(game.Slide(), "home");
    }
    EXPECT_THAT(game.Log(), ::testing::HasSubstr("has the wrong type"));
}

INSTANTIATE_TEST_SUITE_P(Friends, BadLists, ::testing::ValuesIn(kLists));

}  // namespace
}  // namespace Solitaire::Testing
