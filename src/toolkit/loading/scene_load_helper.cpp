/*
 * Reads autoLoad and its delay once, on the first frame; the delayed call goes through the same
 * LoadSceneByIndex as a direct one.
 */
#include "toolkit/loading/scene_load_helper.h"

#include "toolkit/loading/scene_loader.h"

namespace Solitaire::GameUtils {

void SceneLoadHelper::OnFirstFrame() {
    if (autoLoad) Invoke(autoLoadDelay, Bind(this, &SceneLoadHelper::LoadSceneByIndex, autoLoadSceneIndex));
}

void SceneLoadHelper::LoadSceneByIndex(int scene) {
    if (auto* loader = SceneLoad::SceneLoader::Instance()) loader->LoadScene(scene);
}

}  // namespace Solitaire::GameUtils
