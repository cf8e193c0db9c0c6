#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace Solitaire {

struct SceneDefinition {
    std::string name;
    Template build;
};

/// A load that waits for `allowActivation`. Until then its progress stops at 0.9.
struct SceneLoadOperation {
    float progress = 0;
    bool allowActivation = false;
};

/// The loaded scenes, and above them the objects that outlive scenes. Every load takes place between two frames: the
/// old scene is destroyed, then the new one is built whole and started.
class SceneManager {
public:
    explicit SceneManager(SceneObject& stage);

    /// A scene's index is its place in this list.
    void Define(std::vector<SceneDefinition> scenes) { _definitions = std::move(scenes); }
    std::optional<int> IndexOf(std::string_view name) const;
    int Count() const { return static_cast<int>(_definitions.size()); }

    /// An unknown scene is logged and loads nothing. A plain load overtakes one that is being held.
    void Load(int index);
    std::shared_ptr<SceneLoadOperation> LoadHeld(int index);
    /// Adds a scene on top of those loaded; it lasts until `Unload` or the next plain load.
    void LoadAdditive(std::string_view name);
    void Unload(std::string_view name);

    /// The scene of the last plain load; -1 and "" before the first.
    int ActiveIndex() const { return _activeIndex; }
    std::string ActiveName() const;
    /// The parent for an object that belongs to the active scene and to nothing in it.
    SceneObject& ActiveRoot() const;

    /// Lets an object survive every load, drawn above the scenes and above those kept before it.
    void KeepAlive(SceneObject& object);
    SceneObject& KeptRoot() const { return *_kept; }

    /// Raised when a scene has been built and started, by a plain load or an additive one.
    Event<> sceneLoaded;

private:
    friend class Engine;

    void RunPendingLoads();
    void Build(int index);
    bool CheckKnown(int index) const;

    std::vector<SceneDefinition> _definitions;
    Ref<SceneObject> _loaded, _kept;
    int _activeIndex = -1;
    std::optional<int> _pending;
    std::vector<int> _pendingAdditive;
    std::shared_ptr<SceneLoadOperation> _held;
    int _heldIndex = 0;
};

}  // namespace Solitaire
