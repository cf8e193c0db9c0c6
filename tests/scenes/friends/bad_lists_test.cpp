/*
 * Feeds six lists of the friends and challenges screens replies that are long, odd or broken, and
 * checks that each screen stays readable and leads back home. Both tests run on every row of one
 * table, which gives the reply's path and key, a template for its entries and the taps in and out.
 * A template has its '@' filled with text first and its '#' with a number after that, so a text
 * may hold a '#' of its own. Each visit has to end at home, since the next one's taps start there.
 */
#include <algorithm>

#include "friends_fixture.h"

namespace Solitaire::Testing {
namespace {

struct List {
    // `key` names the array within the reply and must match it letter for letter. Two rows may
    // share a `path`, as friends/challenges is shared, and their entries then differ by type.
    const char *name, *path, *key;
    /// An entry whose text is '@'.
    std::string entry;
    /// From home to the list, and back.
    std::vector<std::string> in, out;
    const char* whenEmpty;
    /// Entries that cannot be read, each as the service might send one.
    std::vector<std::string> unreadableEntries;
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
     "No friends yet",
     {R"({"id":"x","friend_id":"fx","name":"Bad"})", R"({"id":5,"friend_id":"f5","name":7})"}},
    {"ReceivedRequests",
     "friends/requests",
     "friends",
     R"({"id":#,"friend_id":"f#","name":"@"})",
     {"open-friends", "friends-tab-requests"},
     {"friends-back"},
     "No requests waiting",
     {R"({"id":"x","friend_id":"fx","name":"Bad"})", R"({"id":5,"friend_id":5,"name":"Bad"})"}},
    {"SentRequests",
     "friends/sendrequests",
     "friends",
     R"({"id":"99999999999#","name":"@"})",
     {"open-friends", "requests-shown", "requests-shown-1"},
     {"friends-back"},
     "No requests sent",
     {R"({"id":"5","name":7})"}},
    {"SentChallenges",
     "friends/challenges",
     "challanges",
     R"({"type":"send","status":"@","username":"@","game_type":"@"})",
     {"open-challenges", "challenges-tab-sent"},
     {"challenges-back"},
     "No challenges sent",
     {R"({"type":"send","status":"waiting","username":7})", R"({"type":"send","username":"Bad","score":"ten"})"}},
    {"ReceivedChallenges",
     "friends/challenges",
     "challanges",
     R"({"type":"received","username":"@"})",
     {"open-challenges", "challenges-tab-received"},
     {"challenges-back"},
     "No challenges waiting",
     {R"({"type":"received","username":"Bad","myscore":"12"})"}},
    {"HeadToHead",
     "friends/jostrahistory",
     "challanges",
     R"({"status":"finished","game_type":"@","score":-2147483648,"myscore":2147483647})",
     {"open-friends", "friends-tab-list", "friend-record-0", "record-tab-finished"},
     {"friendjostra-back", "friends-back"},
     "No games yet",
     {R"({"status":"finished","game_type":"1","score":"12"})", R"({"status":"finished","myscore":1000000000000000})"}},
};

// Builds a new string instead of replacing in place, so an '@' within the text is not filled
// again.
std::string WithText(const std::string& entry, const std::string& text) {
    std::string filled;
    for (const char each : entry) filled += each == '@' ? text : std::string(1, each);
    return filled;
}

/// `body` with one more entry, whose text is this.
std::string OneMoreWith(std::string body, const List& list, const std::string& text) {
    std::string entry = WithText(list.entry, text);
    std::ranges::replace(entry, '#', '9');
    // The last ']' closes the array, so the new entry becomes its last one. The comma needs an
    // entry before it: an empty array would turn into [,{...}], which is not JSON.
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
        // For an unreadable reply this is the state that the reply before it left: the wrong type
        // follows a list with entries, so it is false. Moved to just after the missing list, the
        // same reply would need true.
        bool empty;
        // A key that is missing or null counts as a list without entries; a 7 in its place, or a
        // body that is not JSON, counts as unreadable.
        bool unreadable = false;
    } replies[] = {
        {"10,000 long", ListOf(list.key, 10'000, WithText(list.entry, "Игрок #")), false},
        {"with one text that is not UTF-8",
         OneMoreWith(ListOf(list.key, 3, WithText(list.entry, "Good #")), list, "Bad\xFF\xFE\xC0\xAFNa\xED\xA0\x80me"),
         false},
        // As a service that cuts names in UTF-16 units sends them.
        {"with one text cut in half",
         OneMoreWith(ListOf(list.key, 3, WithText(list.entry, "Good #")), list, R"(Cut\ud83d)"), false},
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
        // Scrolls far towards the end, where the odd entry was appended, so that more than the
        // first rows come into view.
        game.Wheel({0, -600}, -100'000);
        Go(list.out);
        ASSERT_EQ(game.Slide(), "home");
    }
    EXPECT_THAT(game.Log(), ::testing::HasSubstr("has the wrong type"));
}

TEST_P(BadLists, LeaveOutOnlyTheEntryThatCannotBeRead) {
    const List& list = GetParam();
    const auto shown = [&](const std::string& body) {
        service.Replace(list.path, body);
        Go(list.in);
        std::vector<std::string> texts = game.Texts();
        Go(list.out);
        return texts;
    };
    const auto row = [&](char number) {
        std::string entry = WithText(list.entry, std::string("Row ") + number);
        std::ranges::replace(entry, '#', number);
        return entry;
    };
    const std::string first = row('1'), last = row('2');
    const std::vector<std::string> sound = shown(ListOf(list.key, 1, first + "," + last));
    // Guards the yardstick: had the two good rows failed to load, the comparisons below could hold
    // between two error messages.
    ASSERT_THAT(sound, ::testing::Not(::testing::Contains(::testing::HasSubstr("could not"))));

    std::vector<std::string> entries = list.unreadableEntries;
    entries.emplace_back("null");
    for (const std::string& entry : entries) {
        SCOPED_TRACE(entry);
        // The bad entry stands between the two good ones, so a reader that stopped at it would
        // lose Row 2, and one that drew it would add texts.
        EXPECT_EQ(shown(ListOf(list.key, 1, first + "," + entry + "," + last)), sound);
    }
    EXPECT_THAT(game.Log(), ::testing::HasSubstr(std::string("Row left out of the reply to ") + list.path));
}

INSTANTIATE_TEST_SUITE_P(Friends, BadLists, ::testing::ValuesIn(kLists));

}  // namespace
}  // namespace Solitaire::Testing
