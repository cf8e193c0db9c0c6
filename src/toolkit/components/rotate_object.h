#pragma once

#include "engine/scene_object.h"

namespace Solitaire::GameUtils {

/// A spinner: turns its object clockwise while `isRotating` is set.
class RotateObject : public Component {
public:
    void OnEveryFrame() override;

    /// Degrees a second.
    float rotateSpeed = 200;
    bool isRotating = false;
};

}  // namespace Solitaire::GameUtils
