#include "engine/lifecycle.h"

#include <algorithm>

#include "engine/scene_object.h"

namespace Solitaire {

void Lifecycle::StartAsRoot(SceneObject& stage) {
    stage._activeInScene = true;
}

void Lifecycle::Refresh(SceneObject& root) {
    Components changed;
    Propagate(root, root._parent && root._parent->_activeInScene, changed);
    // Components may measure their objects as they start.
    if (root._activeInScene) root.UpdateLayout();
    Settle(std::move(changed));
}

void Lifecycle::Refresh(Component& component) {
    Settle({&component});
}

void Lifecycle::Propagate(SceneObject& object, bool parentActive, Components& changed) {
    const bool active = parentActive && object._active;
    if (active == object._activeInScene) return;
    object._activeInScene = active;
    object.MarkShown();
    for (const auto& component : object._components) {
        if (!active) component->StopAllRoutines();
        changed.emplace_back(component.get());
    }
    for (const auto& child : object._children) Propagate(*child, active, changed);
}

void Lifecycle::SortByStartOrder(Components& components) {
    std::ranges::stable_sort(components, {}, [](const Ref<Component>& component) { return component->_startOrder; });
}

// Any step may activate or deactivate anything, so each goes by how things stand when its turn comes.
void Lifecycle::Settle(Components components) {
    SortByStartOrder(components);
    for (const auto& component : components) {
        if (component->_created || component->_doomed || !component->Object()._activeInScene) continue;
        component->_created = true;
        component->OnCreate();
    }
    for (const auto& component : components) UpdateLive(*component);
}

void Lifecycle::UpdateLive(Component& component) {
    const bool live = component._created && component._enabled && component.Object()._activeInScene;
    if (live == component._live) return;
    component._live = live;
    if (!live) return component.OnDisabled();
    if (!component._started) _awaitingFirstFrame.emplace_back(&component);
    component.OnEnabled();
}

void Lifecycle::RunFirstFrames() {
    while (!_awaitingFirstFrame.empty()) {
        Components batch = std::exchange(_awaitingFirstFrame, {});
        std::erase(batch, Ref<Component>());
        SortByStartOrder(batch);
        for (const auto& component : batch) {
            if (component->_started || !component->_live || component->_doomed) continue;
            component->_started = true;
            if (component->_ticks) _ticking.push_back(component);
            component->OnFirstFrame();
        }
    }
}

void Lifecycle::Tick(void (Component::*step)()) {
    std::erase(_ticking, Ref<Component>());
    for (const auto& component : _ticking) {
        if (component->_live && !component->_doomed) (*component.*step)();
    }
}

void Lifecycle::Doom(SceneObject& object) {
    if (std::exchange(object._doomed, true)) return;
    object.ForEachObject([](SceneObject& part) {
        for (const auto& component : part._components) component->_doomed = true;
    });
    object.InvalidateLayout();
    _doomedObjects.emplace_back(&object);
}

void Lifecycle::Doom(Component& component) {
    component._doomed = true;
    _doomedComponents.emplace_back(&component);
}

void Lifecycle::Retire(Component& component) {
    component._doomed = true;
    component.SetEnabled(false);
    if (std::exchange(component._created, false)) component.OnDestroyed();
    component.StopAllRoutines();
}

void Lifecycle::Retire(SceneObject& object) {
    object.SetActive(false);
    for (Component* component : object.GetAllInChildren<Component>(true)) Retire(*component);
}

// Everything has its last steps, which may doom more, before anything is freed.
void Lifecycle::DestroyDoomed() {
    for (std::size_t objects = 0, components = 0;
         objects < _doomedObjects.size() || components < _doomedComponents.size();) {
        if (objects < _doomedObjects.size()) {
            if (SceneObject* object = _doomedObjects[objects++].Get()) Retire(*object);
        } else if (Component* component = _doomedComponents[components++].Get()) {
            Retire(*component);
        }
    }
    routines.Sweep();

    for (const auto& component : std::exchange(_doomedComponents, {})) {
        if (!component) continue;
        std::erase_if(component->Object()._components,
                      [doomed = component.Get()](const auto& owned) { return owned.get() == doomed; });
    }
    for (const auto& object : std::exchange(_doomedObjects, {})) {
        if (!object || !object->_parent) continue;
        std::erase_if(object->_parent->_children, [](const auto& child) { return child->_doomed; });
    }
}

}  // namespace Solitaire
