#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"

namespace Solitaire {

class Node;
using Nodes = std::vector<Node>;

/// Builds a fresh object each time it is called.
using Template = std::function<Node()>;

/// Where children go along, or across, a layout group's direction.
enum class Alignment { Start, Center, End, Stretch };

/// A scene object under construction, with chainable calls for describing it. It owns the object until a parent adopts
/// it, and nothing in it starts before then. Copies name the same object, also afterwards.
class Node {
public:
    explicit Node(std::string name = {});

    SceneObject& Object() const { return *_object; }
    SceneObject* operator->() const { return &*_object; }

    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return _object->Add<T>(std::forward<Args>(args)...);
    }

    template <class T, class... Args>
    Node With(Args&&... args) const {
        Add<T>(std::forward<Args>(args)...);
        return *this;
    }

    /// The first component of that type on or below the object, which must have one.
    template <class T>
    T& Get() const {
        return *Ref<T>(_object->GetInChildren<T>());
    }

    /// Points a component's field at this object, or at the first fitting component on or below it.
    template <class T>
    Node As(Ref<T>& field) const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            field = _object;
        } else {
            field = Get<T>();
        }
        return *this;
    }

    /// As `As`, for a list of references.
    template <class T>
    Node AppendTo(std::vector<Ref<T>>& list) const {
        return As(list.emplace_back());
    }

    Node Named(std::string name) const;
    Node Child(const Node& child) const;
    Node Children(const Nodes& children) const;
    Node Inactive() const;
    Node Clipped() const;
    Node Blocking() const;

    Node Size(float width, float height) const { return Width(width).Height(height); }
    Node Width(float width) const;
    Node Height(float height) const;
    Node Grow(float share = 1) const;

    /// These three place the object by its anchors, outside any layout group of its parent.
    Node Fill(Insets insets = {}) const;
    /// Puts the object's point `anchor` on the same point of its parent, moved by `offset`.
    Node At(Vec2 anchor, Vec2 offset = {}) const;
    /// Stretches along `Anchor::Top` or `Anchor::Bottom`; the height is the object's own.
    Node Along(Vec2 edge, float sideInset = 0, float edgeInset = 0) const;

    /// These five set up the object's own `LayoutGroup`.
    Node Gap(float gap) const;
    Node Padding(Insets padding) const;
    Node Align(Alignment across) const;
    Node Justify(Alignment along) const;
    Node FitHeight() const;

private:
    friend class SceneObject;

    Node Floating() const;

    std::shared_ptr<std::unique_ptr<SceneObject>> _unadopted;
    Ref<SceneObject> _object;
};

}  // namespace Solitaire
