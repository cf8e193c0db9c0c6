#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "toolkit/components/time_stack.h"

namespace Solitaire::GameUtils {

/// Leaves fading copies of its object's image behind as it moves. The ghosts are siblings drawn just beneath it.
class SpriteTrail : public Component {
public:
    void OnFirstFrame() override;
    void OnEveryFrame() override;
    void OnDestroyed() override;

    /// The squared distance beyond which a move leaves a ghost.
    float minStep = 0.01f;
    float maxLifeTime = 0.15f;

private:
    void LeaveGhost(Vec2 position);
    SceneObject& NewGhost(Vec2 position);

    Ref<Image> _source;
    Color _sourceColor;
    Vec2 _prevPos{0};
    std::optional<TimeStack> _timeStack;
    /// The ghosts that are still fading.
    TimeStack::Objects _tempStack;
};

}  // namespace Solitaire::GameUtils
