/*
 * Chains taps and waits into longer errands through the lobby and the match. `Reach` is the shared
 * step for a change of scene; `LeaveMatch`, for example, passes through it twice. A wait that
 * fails has already reported itself to the test, so the errand just returns false and goes no
 * further.
 */
#include "support/game/lobby_steps.h"

#include "engine/host/location_service.h"
#include "service/velquin_connect.h"
#include "toolkit/loading/scene_loader.h"

namespace Solitaire::Testing {
namespace {

/// Longer than any window takes to open or to close.
constexpr float kSettleSeconds = 0.6f;

bool Reach(TestGame& game, int scene) {
    const auto loaded = [&] {
        // The index alone does not tell that the loader has finished, so both must hold.
        return game.Scene() == scene && !GameUtils::SceneLoad::SceneLoader::Instance()->IsLoading();
    };
    if (!game.WaitUntil(loaded, "scene " + std::to_string(scene))) return false;
    game.Wait(kSettleSeconds);
    return true;
}

}  // namespace

bool ReachLobby(TestGame& game) {
    // Any status but Running ends the wait, whatever came of the check.
    const auto checked = [] { return Host().location.Status() != LocationStatus::Running; };
    return Reach(game, kLobbyScene) && game.WaitUntil(checked, "the location check");
}

bool StartAs(TestGame& game, const std::string& nameOrEmail) {
    // Done before `Start`, since the game about to start is the one that should find itself logged
    // in.
    game.Service().LinkNextDevice(nameOrEmail);
    game.Start();
    return ReachLobby(game);
}

bool StartAsNewMember(TestGame& game, const std::string& name, int cents) {
    return StartAs(game, game.Service().RegisterMember(name, cents).email);
}

bool LogIn(TestGame& game, const LocalService::Login& login) {
    game.Tap("login-logout");
    game.Tap("prompt-login");
    game.Fill("login-email", login.email);
    game.Fill("login-password", login.password);
    game.Tap("login-submit");
    if (!game.WaitUntil([] { return GameScripts::VelquinConnect::Instance()->isAMember; }, "membership")) return false;
    game.Wait(kSettleSeconds);
    return true;
}

bool EndMatch(TestGame& game) {
    if (!Reach(game, kMatchScene)) return false;
    // Asked first, because tapping the button while no tutorial is shown would fail the test.
    if (game.CanTap("tutorial-close")) game.Tap("tutorial-close");
    game.Tap("exit");
    game.Tap("exit-yes");
    return game.WaitForControl("result-continue");
}

bool LeaveMatch(TestGame& game) {
    if (!EndMatch(game)) return false;
    game.Tap("result-continue");
    return ReachLobby(game);
}

}  // namespace Solitaire::Testing
