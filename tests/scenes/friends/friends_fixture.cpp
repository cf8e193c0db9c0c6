/*
 * Gives the friends tests a lobby started as Demo, with taps that pause for the screen and ways to
 * read the result. Checks look either at the texts on show or at the request bodies that the
 * service recorded, so a test can compare what a tap displayed with what it sent.
 */
#include "friends_fixture.h"

#include <algorithm>

namespace Solitaire::Testing {

void FriendsFixture::SetUp() {
    service.Replace("game/notifications", "{}");
    ASSERT_TRUE(StartAs(game, "Demo"));
}

void FriendsFixture::Go(const std::vector<std::string>& controls) {
    for (const std::string& control : controls) {
        game.Tap(control);
        game.Wait(0.5f);
    }
}

void FriendsFixture::DoubleTap(const std::string& control) {
    ASSERT_TRUE(game.WaitForControl(control));
    const Result<Vec2> point = Drive::FindControl(control);
    ASSERT_TRUE(point) << point.Error();
    game.Tap(*point);
    game.Wait(0.12f);
    game.Tap(*point);
    game.Wait(0.5f);
}

void FriendsFixture::WhileUnanswered(const std::string& path, const std::function<void()>& act) {
    service.Hang(path);
    // The exchange keeps the old patience, which is put back before AwaitOverdueCalls is given it;
    // only `act` runs with 100 ms.
    const auto patience = std::exchange(game.options.patience, std::chrono::milliseconds(100));
    act();
    service.Heal(path);
    game.options.patience = patience;
    game.Driver().AwaitOverdueCalls(patience);
    game.Wait(0.5f);
}

bool FriendsFixture::Reads(const std::string& text) {
    return std::ranges::count(game.Texts(), text) > 0;
}

std::vector<std::string> FriendsFixture::Bodies(const std::string& path) const {
    std::vector<std::string> bodies;
    for (const auto& request : service.Requests(path)) bodies.push_back(request.body);
    return bodies;
}

int FriendsFixture::Spent() const {
    return LocalService::kDemoBalance - service.Balance("Demo");
}

// ListOf("friends", 2, "{\"id\":#}") gives {"friends":[{"id":1},{"id":2}]}, and a count of 0 gives
// an empty array.
std::string ListOf(const std::string& key, int count, const std::string& entry) {
    std::string json = "{\"" + key + "\":[";
    for (int number = 1; number <= count; ++number) {
        for (const char each : entry) json += each == '#' ? std::to_string(number) : std::string(1, each);
        if (number < count) json += ',';
    }
    return json + "]}";
}

}  // namespace Solitaire::Testing
