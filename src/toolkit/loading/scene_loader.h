#pragma once

#include <string>
#include <string_view>

#include "toolkit/mono_singleton_generic.h"
#include "toolkit/progress_sliders.h"
#include "toolkit/windows/pop_ups_controller.h"

namespace Solitaire::GameUtils::SceneLoad {

/// Changes scenes behind a pop-up with a paced progress bar. It loads `firstScene` before its first frame, so its
/// object must be kept alive. A load asked for while one is running is ignored, and an unknown scene is logged.
class SceneLoader : public MonoSingletonGeneric<SceneLoader> {
public:
    void OnFirstFrame() override { LoadScene(firstScene); }

    /// Ends by calling those who had subscribed to `CompleteCallBack` when it began.
    void LoadScene(int scene);
    /// A completion runs just before the old scene goes.
    void LoadScene(int scene, Action completeCallBack);
    void LoadScene(int scene, Callback<float> progresUpdate, Action completeCallBack);
    void LoadScene(std::string_view sceneName);
    void ReLoadCurrentScene();
    /// A load to wait for, with a longer rest at the full bar. It goes on if the one who waits is stopped.
    Routine LoadAsync(int scene);

    bool IsLoading() const { return _loading; }
    static std::string GetCurrentSceneName();
    static int GetCurrentSceneBuildIndex();

    int firstScene = 1;
    /// Optional. The first `PSlider` in its window takes the place of `simpleSlider`.
    PopUpTemplate LoadGroupTemplate;
    Ref<PSlider> simpleSlider;
    Event<> CompleteCallBack;

private:
    struct Load {
        int scene = 0;
        Callback<float> progress;
        Event<> completion;
        float restSeconds = 1;
    };

    void Begin(Load load);
    Routine AsyncLoadBeaty(Load load);
    Routine CloseOnceReady(Ref<PopUpsController> window);
    Ref<PopUpsController> ShowLoadGroup();

    bool _loading = false;
};

}  // namespace Solitaire::GameUtils::SceneLoad
