#pragma once

#include <initializer_list>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "support/game/lobby_steps.h"

namespace Solitaire::Testing {

/// A game that has not started yet, and its service.
struct LobbyTest : ::testing::Test {
    static constexpr int kBalance = 1234;

    void StartAsGuest() {
        game.Start();
        ReachLobby(game);
    }
    void StartAsMember(int cents = kBalance) { StartAsNewMember(game, "Isolde", cents); }

    /// Taps each control, and lets what it opens come to rest.
    void Follow(std::initializer_list<std::string_view> controls) { Follow(game, controls); }
    static void Follow(TestGame& device, std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            device.Tap(control);
            device.Wait(0.3f);
        }
    }

    /// Whether another moment would leave the screen as it is.
    static bool IsStill() {
        Engine& engine = Engine::Current();
        engine.Draw();
        engine.Step(0.1f);
        return !engine.Draw();
    }

    std::size_t Sent(const std::string& path) const { return service.Requests(path).size(); }

    /// For a test that makes the service hang.
    void DoNotWaitForReplies() { game.options.patience = std::chrono::milliseconds(50); }
    void WaitForRepliesAgain() { game.options.patience = GameOptions().patience; }

    TestGame game{{.start = false}};
    TestService& service = game.Service();
};

}  // namespace Solitaire::Testing
