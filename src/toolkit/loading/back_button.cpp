/*
 * Polls the back key each frame and passes a press down a chain: a running load swallows it, then
 * a window may take it, then the scene, and only then is the scene left.
 */
#include "toolkit/loading/back_button.h"

#include "engine/engine.h"
#include "engine/host/device.h"
#include "toolkit/loading/scene_loader.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::GameUtils {
namespace {

constexpr int kBootScene = 0;

bool BackKeyWentDown() {
    return Engine::Current().GetInput().WentDownThisFrame(Key::Back);
}

}  // namespace

void BackButton::OnFirstFrame() {
    // Told to the device only here, so setting the flag later merely stops OnEveryFrame from
    // handling the key.
    if (defaultBehavior) Host().device.SetBackKeyLeavesApplication(true);
}

void BackButton::OnEveryFrame() {
    if (defaultBehavior || !BackKeyWentDown()) return;
    // The scene on its way may be a match that has been paid for.
    if (const auto* loader = SceneLoad::SceneLoader::Instance(); loader && loader->IsLoading()) return;
    if (auto* windows = GuiController::Instance(); windows && windows->TakeBackKey()) return;

    // Starts as false, so a receiver that leaves it untouched lets the scene be left.
    bool claimed = false;
    onBackKey(claimed);
    if (claimed) return;

    Engine& engine = Engine::Current();
    if (engine.Scenes().ActiveIndex() == kBootScene) {
        engine.Quit();
    } else {
        engine.Scenes().Load(kBootScene);
    }
}

void ApplicationQuit::OnEveryFrame() {
    if (BackKeyWentDown()) Quit();
}

void ApplicationQuit::Quit() {
    Engine::Current().Quit();
}

}  // namespace Solitaire::GameUtils
