#pragma once

#include <algorithm>
#include <future>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/game/lobby_steps.h"

namespace Solitaire::Testing {

/// A game that has not started yet, and the gestures and replies that the account's screens are tested with.
class AccountFixture : public ::testing::Test {
protected:
    /// Taps each control and lets the screen come to rest.
    void Follow(std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            game.Tap(control);
            game.Wait(0.4f);
        }
    }

    void StartAsMember() { ASSERT_TRUE(StartAsNewMember(game, "Robin", 1234)); }

    /// Wheels to the end of a list, and one notch beyond it.
    void PullPastEnd() {
        game.Wheel({0, 0}, -100'000);
        game.Wait(0.6f);
    }

    /// How many visible texts are exactly this one.
    auto Count(std::string_view text) { return std::ranges::count(game.Texts(), text); }

    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> bodies;
        for (const auto& request : service.Requests(path)) {
            if (!request.body.empty()) bodies.push_back(request.body);
        }
        return bodies;
    }

    /// Holds the next request to `path` while game time goes on. What it returns answers that request with `body`.
    auto HoldNext(const std::string& path, std::string body) {
        const auto patience = std::exchange(game.options.patience, std::chrono::milliseconds(300));
        const auto gate = std::make_shared<std::promise<void>>();
        const auto hook = [opened = gate->get_future().share(), body](const auto&, const auto&) {
            opened.wait();
            return LocalService::Reply{.body = body};
        };
        service.Intercept(path, hook, 1);
        return [this, gate, patience] {
            gate->set_value();
            game.options.patience = patience;
            game.Driver().AwaitOverdueCalls(patience);
            game.Wait(0.4f);
        };
    }

    /// A finished game as the history and the notifications report it. Its id is the opponent's name.
    static std::string Game(std::string_view opponent, int mine, int theirs, std::string_view type = "1",
                            int playing = 0) {
        return fmt::format(R"({{"game_id":"{0}","friend_id":"id-{0}","player_name":"Robin","opponent_name":"{0}",)"
                           R"("player_score":{1},"opponent_score":{2},"game_type":"{3}","opponent_playing":{4},)"
                           R"("game_date":"2031-05-06"}})",
                           opponent, mine, theirs, type, playing);
    }

    static std::string List(std::string_view key, const std::vector<std::string>& entries) {
        std::string joined;
        for (const std::string& entry : entries) joined.append(joined.empty() ? "" : ",").append(entry);
        return fmt::format(R"({{"{}":[{}]}})", key, joined);
    }

    TestGame game{{.start = false}};
    TestService& service = game.Service();
};

}  // namespace Solitaire::Testing
