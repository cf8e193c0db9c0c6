#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace Solitaire {

class Node;

/// What an object asks of the layout group above it.
struct LayoutHints {
    std::optional<float> width, height;
    /// Its share of the room left over along the group's direction.
    float grow = 0;
    /// Placed by its own anchors, and passed over by the group.
    bool floating = false;
};

/// A rectangle in the scene's tree. It owns its components and its children; later children draw on top.
/// An object whose rectangle is out of sight is skipped with all its children, unless the rectangle is empty.
class SceneObject final : public Referable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    void SetActive(bool active);
    bool IsActive() const { return _active; }
    /// Active, and below active objects all the way up to a loaded scene.
    bool IsActiveInScene() const { return _activeInScene; }
    /// Takes effect, for the whole subtree, at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return _doomed; }

    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    /// Adopts a newly built object, which starts at once if this one is active in a scene.
    SceneObject& AddChild(const Node& child);
    /// Moves the object to the top of another parent, keeping its world position.
    void SetParent(SceneObject& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsWithin(const SceneObject& ancestor) const;
    /// Visits this object and its descendants, each before its children. `visit` must not change the tree.
    void ForEachObject(const std::function<void(SceneObject&)>& visit);

    /// On an object that is active in a scene, the component's `OnCreate` runs before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        using Inherited = void (Component::*)();
        constexpr bool idle = requires {
            { &T::OnEveryFrame } -> std::same_as<Inherited>;
            { &T::OnFixedStep } -> std::same_as<Inherited>;
        };
        Attach(std::move(component), !idle);
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first on this object or below it, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            found = (*child)->template GetInChildren<T>();
        }
        return found;
    }

    /// The nearest on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    /// All on this object or below it, in the order of the tree; only those active in a scene, unless told otherwise.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) {
        std::vector<T*> all;
        ForEachObject([&](SceneObject& object) {
            if (!includeInactive && !object._activeInScene) return;
            for (const auto& component : object._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    /// The anchors are two points of the parent, as fractions. The size is the span between them plus `SizeDelta`, and
    /// `AnchoredPosition` leads from the anchors to the pivot, which is the object's position and centre of turning.
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetHeight(float height);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    /// Degrees, anticlockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);

    /// Of the pivot, from the parent's pivot.
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);
    /// The rectangle around the object's own pivot, before scaling and turning.
    Rect LocalRect() const;
    Rect WorldRect() const { return WorldTransform().Bounds(LocalRect()); }
    Transform LocalTransform() const { return {LocalPosition(), _scale, _rotation}; }
    Transform WorldTransform() const;

    const LayoutHints& Hints() const { return _hints; }
    void SetHints(const LayoutHints& hints);
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// Brings the layout of this subtree up to date now; otherwise that happens once a frame.
    void UpdateLayout();

    /// Of the whole subtree. At 0 it is neither drawn nor hit.
    float Opacity() const { return _opacity; }
    void SetOpacity(float opacity);
    /// Multiplies every colour of the subtree; a control's pressed and disabled looks use it.
    Color Tint() const { return _tint; }
    void SetTint(Color tint);
    /// Whether the children are drawn and hit only inside the rectangle.
    bool Clips() const { return _clips; }
    void SetClips(bool clips);
    /// Whether the rectangle keeps the pointer from what lies beneath it, as that of an `InputTarget` always does.
    bool BlocksInput() const { return _blocksInput; }
    void SetBlocksInput(bool blocks) { _blocksInput = blocks; }
    /// When false, nothing in the subtree reacts to input, though it still shields what lies beneath it.
    bool TakesInput() const { return _takesInput; }
    void SetTakesInput(bool takes);
    /// The game time at which the object last came before the player: it became active in a scene, began to take
    /// input, or finished fading in. No press reaches it before it is drawn, nor, for a moment after, a control below
    /// it that commits something (`Input::SettledAt`).
    double ShownAt() const { return _shownAt; }
    /// For an object that has come under the finger otherwise, as what a closing pop-up uncovers or a moved row.
    void MarkShown();

private:
    friend class Component;
    friend class Lifecycle;
    friend class Painter;

    /// How the subtree was last painted, and where its commands went: from `from` to `to` in the list of painting
    /// `painting`. The children's own records lead into the list of painting `content`, the last in which the subtree
    /// was painted anew, where its commands began at `contentFrom`.
    struct Painted {
        Transform transform;
        Rect area, clip;
        Color tint;
        std::uint64_t painting = 0;
        std::uint32_t from = 0, to = 0;
        std::uint64_t content = 0;
        std::uint32_t contentFrom = 0;

        bool SamePlace(const Painted& other) const {
            return transform == other.transform && area == other.area && clip == other.clip && tint == other.tint;
        }
    };

    void Attach(std::unique_ptr<Component> component, bool ticks);
    std::unique_ptr<SceneObject> Detach();
    Vec2 ParentSize() const;
    void InvalidatePaint() const;
    void InvalidateLayout();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;

    Vec2 _anchorMin = Anchor::Center, _anchorMax = Anchor::Center, _pivot = Anchor::Center;
    Vec2 _anchoredPosition{0}, _sizeDelta{0}, _scale{1};
    float _rotation = 0;
    LayoutHints _hints;
    Vec2 _laidOutSize{0};
    Color _tint;
    float _opacity = 1;
    double _shownAt = -std::numeric_limits<double>::infinity();

    bool _active = true;
    bool _activeInScene = false;
    bool _doomed = false;
    bool _layoutDirty = true;
    bool _clips = false;
    bool _blocksInput = false;
    bool _takesInput = true;
    /// Whether anything in the subtree may look different since it was last painted.
    mutable bool _paintChanged = true;
    mutable Painted _painted;
};

}  // namespace Solitaire
