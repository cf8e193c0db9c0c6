#pragma once

#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/sprite.h"
#include "service/kestrune.h"

namespace Solitaire {
class Button;
class Image;
class Text;
}  // namespace Solitaire

namespace Kestrune::Controller {

/// An entry of the developer hub.
struct PreviewScene {
    Sprite Icon;
    std::string Name;
    /// The name of the scene that it loads.
    std::string Scene;
};

/// The button of an entry.
class PreviewSceneItem : public Component {
public:
    Ref<Button> Btn;
    Ref<Image> Img;
    Ref<Text> Txt;
};

/// The developer hub: loads a card scene on top of its own, and takes it away again on a touch of four fingers.
class PreviewScenesManager : public Component {
public:
    void OnFirstFrame() override { Initialize(); }
    void OnEveryFrame() override { CheckTouches(); }

    void Initialize();
    void LoadSceneAdditively(const std::string& scene);
    void OnSceneLoaded();
    void CheckTouches();
    void OpenPreviewScene();
    void ForceOpenPreviewScene();

    /// The name of the hub's own scene.
    std::string PreviewScene;
    std::vector<Controller::PreviewScene> Scenes;
    /// Builds an object with a `PreviewSceneItem`.
    Template SceneButton;
    Ref<SceneObject> ScenesContainer;
    /// Active while a card scene is on show.
    Ref<SceneObject> PreviewSceneBtnsCanvas;
    int _numberOfTouchesToEnterDevScene = 4;

private:
    std::string _activeScene;
};

}  // namespace Kestrune::Controller
