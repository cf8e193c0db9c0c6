#pragma once

#include "toolkit/mono_singleton_generic.h"

namespace Solitaire::GameUtils {

/// Asks the scene loader, if there is one, for a scene: from a button, or by itself after a delay.
class SceneLoadHelper : public MonoSingletonGeneric<SceneLoadHelper> {
public:
    void OnFirstFrame() override;
    void LoadSceneByIndex(int scene);

    bool autoLoad = false;
    float autoLoadDelay = 0;
    int autoLoadSceneIndex = 0;
};

}  // namespace Solitaire::GameUtils
