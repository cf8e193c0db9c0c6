#include "engine/scene_object.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/node.h"

namespace Solitaire {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    InvalidateLayout();
    if (_parent && _parent->_activeInScene) Engine::Current()._lifecycle.Refresh(*this);
}

void SceneObject::Destroy() {
    Engine::Current()._lifecycle.Doom(*this);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : _children) child->Destroy();
}

SceneObject& SceneObject::AddChild(const Node& child) {
    if (!*child._unadopted) AbortOnAbsentRef();
    SceneObject& added = *_children.emplace_back(std::move(*child._unadopted));
    added._parent = this;
    InvalidateLayout();
    if (_activeInScene) Engine::Current()._lifecycle.Refresh(added);
    return added;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    InvalidateLayout();
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void SceneObject::SetParent(SceneObject& parent) {
    const Vec2 position = WorldPosition();
    parent._children.push_back(Detach());
    _parent = &parent;
    // Where it was last painted is told within the old parent's commands, which the new parent's do not hold.
    _painted = {};
    SetWorldPosition(position);
    InvalidateLayout();
    if (_activeInScene || parent._activeInScene) Engine::Current()._lifecycle.Refresh(*this);
}

int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index].get() == this) return;
    std::unique_ptr<SceneObject> self = Detach();
    siblings.insert(siblings.begin() + index, std::move(self));
}

void SceneObject::BringToFront() {
    if (_parent) SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void SceneObject::ForEachObject(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    for (const auto& child : _children) child->ForEachObject(visit);
}

void SceneObject::Attach(std::unique_ptr<Component> component, bool ticks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._object = this;
    added._ticks = ticks;
    InvalidateLayout();
    if (_activeInScene) Engine::Current()._lifecycle.Refresh(added);
}

void SceneObject::SetOpacity(float opacity) {
    const float before = std::exchange(_opacity, opacity);
    if (before == opacity) return;
    InvalidatePaint();
    if (before < 1 && opacity >= 1) MarkShown();
}

void SceneObject::SetTakesInput(bool takes) {
    if (std::exchange(_takesInput, takes) || !takes) return;
    MarkShown();
}

void SceneObject::MarkShown() {
    if (_activeInScene) _shownAt = Engine::Current().Time();
}

void SceneObject::SetTint(Color tint) {
    if (std::exchange(_tint, tint) != tint) InvalidatePaint();
}

void SceneObject::SetClips(bool clips) {
    if (std::exchange(_clips, clips) != clips) InvalidatePaint();
}

void SceneObject::InvalidatePaint() const {
    // Up to the first object marked already, whose own marking went on up: painting clears a parent only with all
    // its children that it reached, and what it did not reach lies below one passed over, which a change of its own
    // or of what is above it has to mark before anything there can be seen again.
    for (const SceneObject* object = this; object && !object->_paintChanged; object = object->_parent) {
        object->_paintChanged = true;
    }
    if (_activeInScene) Engine::Current()._paintDirty = true;
}

}  // namespace Solitaire
