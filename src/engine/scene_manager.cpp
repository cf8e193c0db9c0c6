/*
 * Records requests for scenes and carries them out later in one place. Load, LoadHeld and
 * LoadAdditive only note indices; RunPendingLoads takes them up, and Build makes each scene
 * beneath `_loaded`. `_kept` is added to the stage after `_loaded`, so what it holds is drawn
 * above the scenes and stays when they are destroyed.
 */
#include "engine/scene_manager.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/host/renderer.h"
#include "engine/log.h"
#include "engine/particle_effect.h"
#include "engine/ui/image.h"

namespace Solitaire {

SceneManager::SceneManager(SceneObject& stage)
    : _loaded(stage.AddChild(Node("scenes").Fill())), _kept(stage.AddChild(Node("kept").Fill())) {}

std::optional<int> SceneManager::IndexOf(std::string_view name) const {
    const auto scene = std::ranges::find(_definitions, name, &SceneDefinition::name);
    if (scene == _definitions.end()) return {};
    return static_cast<int>(scene - _definitions.begin());
}

bool SceneManager::CheckKnown(int index) const {
    const bool known = index >= 0 && index < Count();
    if (!known) Log::Error("There is no scene {}", index);
    return known;
}

void SceneManager::Load(int index) {
    if (CheckKnown(index)) _pending = index;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadHeld(int index) {
    // Scenes are code, so there is nothing to read ahead: the load is as far on as it can be from the start.
    auto operation = std::make_shared<SceneLoadOperation>(SceneLoadOperation{.progress = 0.9f});
    if (CheckKnown(index)) {
        // Shared with the caller, who sets `allowActivation` on it. A later held load takes its
        // place.
        _held = operation;
        _heldIndex = index;
    }
    return operation;
}

void SceneManager::LoadAdditive(std::string_view name) {
    if (const auto index = IndexOf(name)) {
        _pendingAdditive.push_back(*index);
    } else {
        Log::Error("There is no scene named {}", name);
    }
}

void SceneManager::Unload(std::string_view name) {
    for (const auto& scene : _loaded->Children()) {
        if (scene->Name() == name) scene->Destroy();
    }
}

std::string SceneManager::ActiveName() const {
    return _activeIndex < 0 ? "" : _definitions[_activeIndex].name;
}

SceneObject& SceneManager::ActiveRoot() const {
    // Additive scenes are appended, so the scene of the plain load stands at the front.
    return _activeIndex < 0 || _loaded->Children().empty() ? *_loaded : *_loaded->Children().front();
}

void SceneManager::KeepAlive(SceneObject& object) {
    // An object already kept stays where it is, and so keeps its place in the drawing order.
    if (!object.IsWithin(*_kept)) object.SetParent(*_kept);
}

void SceneManager::RunPendingLoads() {
    if (!_pending && _held && _held->allowActivation) {
        _held->progress = 1;
        _pending = _heldIndex;
    }
    if (_pending) {
        _held = nullptr;
        // Emptied before building, so that a Load called by the new scene's own code waits for the
        // next run.
        const int index = *std::exchange(_pending, {});
        _loaded->DestroyChildren();
        // Destroy only dooms the old scenes. They must be gone before Build, or ActiveRoot would
        // find an old one at the front.
        Engine::Current()._lifecycle.DestroyDoomed();
        Host().renderer.BeginScene();
        _activeIndex = index;
        Build(index);
    }
    // Runs after the plain load, which would otherwise destroy these scenes too. The exchange lets
    // code that runs during Build queue more without disturbing this loop.
    for (const int index : std::exchange(_pendingAdditive, {})) Build(index);
}

void SceneManager::Build(int index) {
    const SceneDefinition& definition = _definitions[index];
    SceneObject& scene = _loaded->AddChild(Node(definition.name).Fill().Child(definition.build()));
    Engine::Current()._lifecycle.RunFirstFrames();
    // Preparing an image needs its laid-out size, so layout comes first, and it follows the first
    // frames to take in what they changed.
    scene.UpdateLayout();
    for (const Image* image : scene.GetAllInChildren<Image>(true)) image->Prepare(image->GetSprite());
    for (const ParticleEffect* effect : scene.GetAllInChildren<ParticleEffect>(true)) effect->Prepare();
    sceneLoaded();
}

}  // namespace Solitaire
