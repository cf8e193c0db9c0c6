/*
 * Builds a button for each configured scene, loads the chosen scene on top of the hub and unloads
 * it on the way back. `_activeScene` links the steps: a load sets it, the loaded event reads it to
 * decide whether the canvas appears, and the return sets it to the hub's name.
 */
#include "cardgame/preview_scenes_manager.h"

#include "cardgame/game_manager.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Kestrune::Controller {

void PreviewScenesManager::Initialize() {
    ScenesContainer->DestroyChildren();
    int index = 0;
    for (const auto& entry : Scenes) {
        const Node button = SceneButton();
        const auto& item = button.Get<PreviewSceneItem>();
        item.Btn->onClick.Subscribe(Bind(this, &PreviewScenesManager::LoadSceneAdditively, entry.Scene));
        item.Btn->Object().SetName(item.Btn->Object().Name() + "-" + std::to_string(index++));
        item.Img->SetSprite(entry.Icon);
        item.Txt->SetText(entry.Name);
        ScenesContainer->AddChild(button).SetActive(true);
    }
    PreviewSceneBtnsCanvas->SetActive(false);
    Engine::Current().Scenes().sceneLoaded.Subscribe(Bind(this, &PreviewScenesManager::OnSceneLoaded));
}

void PreviewScenesManager::LoadSceneAdditively(const std::string& scene) {
    // Set before the load, as `OnSceneLoaded()` gets no scene name and judges by this field.
    _activeScene = scene;
    Engine::Current().Scenes().LoadAdditive(scene);
}

void PreviewScenesManager::OnSceneLoaded() {
    // The hub hears of its own load too, before any button has been used.
    if (!_activeScene.empty() && _activeScene != PreviewScene) PreviewSceneBtnsCanvas->SetActive(true);
}

void PreviewScenesManager::CheckTouches() {
    if (Engine::Current().GetInput().TouchCount() >= _numberOfTouchesToEnterDevScene) ForceOpenPreviewScene();
}

void PreviewScenesManager::OpenPreviewScene() {
    if (GameManager* game = GameManager::Instance()) game->SaveGame();
    if (!_activeScene.empty() && _activeScene != PreviewScene) Engine::Current().Scenes().Unload(_activeScene);
    _activeScene = PreviewScene;
    PreviewSceneBtnsCanvas->SetActive(false);
}

void PreviewScenesManager::ForceOpenPreviewScene() {
    // The touch check runs every frame, so fingers that stay down would otherwise save the game
    // again each time.
    if (_activeScene != PreviewScene) OpenPreviewScene();
}

}  // namespace Kestrune::Controller
