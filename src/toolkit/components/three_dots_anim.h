#pragma once

#include <vector>

#include "engine/scene_object.h"

namespace Solitaire::GameUtils {

/// Bounces a row of dots one after the other, again and again.
class ThreeDotsAnim : public Component {
public:
    void OnFirstFrame() override;
    void Animate();
    /// Brings a dot down again.
    void LoopIt(std::size_t dotIndex);

    /// Raised, if need be, to the time that all the dots take.
    float repeatTime = 1;
    float bounceTime = 250;
    float bounceHeight = 0.2f;
    std::vector<Ref<SceneObject>> dots;
};

}  // namespace Solitaire::GameUtils
