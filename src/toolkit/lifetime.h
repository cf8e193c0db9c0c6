#pragma once

#include "engine/component.h"

namespace Solitaire::GameUtils {

/// Lets its object, with all that is on and below it, outlive every scene load.
class DontDestroyObj : public Component {
public:
    void OnCreate() override;
};

/// Destroys its object `time` seconds after creation, active or not.
class DelayDestroy : public Component {
public:
    explicit DelayDestroy(float seconds = 0) : time(seconds) {}

    void OnCreate() override;

    float time;
};

}  // namespace Solitaire::GameUtils
