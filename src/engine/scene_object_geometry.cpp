/*
 * Works out where an object lies and how large it is, from its anchors, pivot and parent. Sizes
 * and positions are computed on each call by walking up the parents, so they are never stale, but
 * deep trees make them dearer. Setters that can change a size mark the layout, while those that
 * only move, scale or turn mark just the painting. UpdateLayout later arranges what was marked.
 */
#include <algorithm>

#include "engine/scene_object.h"

namespace Solitaire {

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    InvalidateLayout();
}

void SceneObject::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) InvalidatePaint();
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) InvalidatePaint();
}

void SceneObject::SetSizeDelta(Vec2 delta) {
    if (std::exchange(_sizeDelta, delta) != delta) InvalidateLayout();
}

void SceneObject::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) InvalidatePaint();
}

void SceneObject::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) InvalidatePaint();
}

Vec2 SceneObject::ParentSize() const {
    return _parent ? _parent->Size() : kScreenSize;
}

Vec2 SceneObject::Size() const {
    // With the anchors on one point the parent's size has no part in it, which ends the walk
    // upwards here.
    if (_anchorMin == _anchorMax) return _sizeDelta;
    return ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void SceneObject::SetSize(Vec2 size) {
    // The inverse of Size: for a width of 300 under a parent 400 wide, with anchors at 0 and 1,
    // the delta is -100.
    SetSizeDelta(size - ParentSize() * (_anchorMax - _anchorMin));
}

void SceneObject::SetHeight(float height) {
    SetSizeDelta({_sizeDelta.x, height - ParentSize().y * (_anchorMax.y - _anchorMin.y)});
}

Vec2 SceneObject::LocalPosition() const {
    const Vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    const Vec2 parentPivot = _parent ? _parent->_pivot : Anchor::Center;
    if (anchor == parentPivot) return _anchoredPosition;
    // Anchors at 0 and 1 with a pivot of 0.25 give an anchor of 0.25. Under a parent 400 wide with
    // its pivot at 0.5, that is -100, plus the anchored position.
    return (anchor - parentPivot) * ParentSize() + _anchoredPosition;
}

void SceneObject::SetLocalPosition(Vec2 position) {
    // The bracket is the anchor's own offset, which does not depend on the anchored position.
    SetAnchoredPosition(position - (LocalPosition() - _anchoredPosition));
}

void SceneObject::SetWorldPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->WorldTransform().Invert(position) : position);
}

Rect SceneObject::LocalRect() const {
    const Vec2 size = Size();
    // A width of 200 with a pivot of 0.25 reaches from -50 to 150.
    return {-_pivot * size, (1.f - _pivot) * size};
}

Transform SceneObject::WorldTransform() const {
    return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void SceneObject::SetHints(const LayoutHints& hints) {
    _hints = hints;
    InvalidateLayout();
}

float SceneObject::PreferredWidth() const {
    if (_hints.width) return *_hints.width;
    float width = 0;
    for (const auto& component : _components) width = std::max(width, component->PreferredWidth());
    return width;
}

float SceneObject::PreferredHeight(float width) const {
    if (_hints.height) return *_hints.height;
    float height = 0;
    for (const auto& component : _components) height = std::max(height, component->PreferredHeight(width));
    return height;
}

void SceneObject::InvalidateLayout() {
    // Marks every ancestor, because UpdateLayout turns back at a clean object and would not reach
    // this one.
    for (SceneObject* object = this; object; object = object->_parent) object->_layoutDirty = true;
    InvalidatePaint();
    // If this object was marked already, the call above stopped at once, so the parent is marked
    // separately.
    if (_parent) _parent->InvalidatePaint();
}

void SceneObject::UpdateLayout() {
    // A stretched object changes size with its parent without being marked, hence the comparison
    // of sizes. An inactive one keeps its mark until it is active again.
    if (!_active || (!_layoutDirty && Size() == _laidOutSize)) return;
    for (const auto& component : _components) component->Arrange();
    for (const auto& child : _children) child->UpdateLayout();
    _laidOutSize = Size();
    // Cleared last, since a size changed during the arranging marks this object again.
    _layoutDirty = false;
}

}  // namespace Solitaire
