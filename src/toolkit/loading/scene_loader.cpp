#include "toolkit/loading/scene_loader.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/game_time.h"
#include "engine/host/renderer.h"
#include "toolkit/windows/gui_controller.h"

namespace Solitaire::GameUtils::SceneLoad {
namespace {

constexpr int kSteps = 25;
/// A held load reports no more than this.
constexpr float kLoaded = 0.9f;
constexpr float kLongRestSeconds = 5;
constexpr double kLongestPreparation = 1;

/// A guess at the length of a load, which paces the bar: it grows while the load lags and shrinks once it is ahead.
class Pace {
public:
    float NextPause(float progress) {
        if (GameTime::Now() - _start >= _seconds / 2) {
            if (progress < 0.5f) _seconds = std::min(3.f, _seconds * 1.1f);
            if (progress > 0.5f) _seconds = std::max(0.2f, _seconds / 1.1f);
        }
        return _seconds / kSteps;
    }

private:
    double _start = GameTime::Now();
    float _seconds = 0.25f;
};

SceneManager& Scenes() {
    return Engine::Current().Scenes();
}

}  // namespace

void SceneLoader::LoadScene(int scene) {
    Begin({.scene = scene, .completion = CompleteCallBack});
}

void SceneLoader::LoadScene(int scene, Action completeCallBack) {
    LoadScene(scene, {}, std::move(completeCallBack));
}

void SceneLoader::LoadScene(int scene, Callback<float> progresUpdate, Action completeCallBack) {
    Load load{.scene = scene, .progress = std::move(progresUpdate)};
    load.completion.Subscribe(std::move(completeCallBack));
    Begin(std::move(load));
}

void SceneLoader::LoadScene(std::string_view sceneName) {
    const std::optional<int> scene = Scenes().IndexOf(sceneName);
    if (!scene) return Log::Error("There is no scene named {}", sceneName);
    Begin({.scene = *scene});
}

void SceneLoader::ReLoadCurrentScene() {
    LoadScene(GetCurrentSceneBuildIndex());
}

Routine SceneLoader::LoadAsync(int scene) {
    const Ref<SceneLoader> self = this;
    Begin({.scene = scene, .restSeconds = kLongRestSeconds});
    while (self && self->_loading) co_await NextFrame();
}

std::string SceneLoader::GetCurrentSceneName() {
    return Scenes().ActiveName();
}

int SceneLoader::GetCurrentSceneBuildIndex() {
    return Scenes().ActiveIndex();
}

void SceneLoader::Begin(Load load) {
    if (_loading) return;
    if (load.scene < 0 || load.scene >= Scenes().Count()) return Log::Error("There is no scene {}", load.scene);
    _loading = true;
    StartRoutine(AsyncLoadBeaty(std::move(load)));
}

Routine SceneLoader::AsyncLoadBeaty(Load load) {
    const Ref<PopUpsController> loadGroup = ShowLoadGroup();
    if (simpleSlider) simpleSlider->SetFillAmount(0);
    while (loadGroup && !loadGroup->IsVisible()) co_await NextFrame();

    const std::shared_ptr<SceneLoadOperation> operation = Scenes().LoadHeld(load.scene);
    Pace pace;
    for (int step = 1; step <= kSteps || operation->progress < kLoaded; ++step) {
        const float loadProgress = std::min(static_cast<float>(step) / kSteps, 1.f);
        if (simpleSlider) simpleSlider->SetFillAmount(loadProgress);
        load.progress(loadProgress);
        co_await Seconds(pace.NextPause(operation->progress));
    }
    co_await Seconds(load.restSeconds);

    operation->allowActivation = true;
    if (loadGroup) StartRoutine(CloseOnceReady(loadGroup));
    load.completion();
    _loading = false;
}

// The new scene is built at the next frame. While the window still hides it, its pictures are made ready, so that the
// frames that uncover it need not wait for them. The bar has said all it had to: a window that leaves the scene in
// view, as the search's does, would otherwise show it across the new scene while it fades.
Routine SceneLoader::CloseOnceReady(Ref<PopUpsController> window) {
    if (PSlider* bar = window->Object().GetInChildren<PSlider>()) bar->Object().SetActive(false);
    co_await NextFrame();
    const double begun = GameTime::Now();
    while (Host().renderer.IsPreparing() && GameTime::Now() - begun < kLongestPreparation) co_await NextFrame();
    if (window) window->CloseWindow();
}

Ref<PopUpsController> SceneLoader::ShowLoadGroup() {
    PopUpsController* window = LoadGroupTemplate.CreateWindow();
    if (window) simpleSlider = window->Object().GetInChildren<PSlider>();
    return window;
}

}  // namespace Solitaire::GameUtils::SceneLoad
