#pragma once

#include <string>

#include "engine/node.h"
#include "engine/ui/text.h"
#include "toolkit/tweens/ease_anim.h"

namespace Solitaire::GameUtils {

/// A text that flies upwards from its first frame on, and then vanishes.
class GUIFlyer : public Component {
public:
    /// Builds `flyer` under `parentCanvas`; null when that is null.
    static GUIFlyer* CreateFlyer(const Template& flyer, SceneObject* parentCanvas, std::string flyerText);

    void OnFirstFrame() override { Fly(); }
    void Fly();
    void Fly(std::string flyerText);

    /// Optional.
    Ref<Text> text;
    float distance = 300;
    float flyTime = 1.5f;
    EaseAnim ease = EaseAnim::EaseOutCubic;
    float delay = 0;
    bool destroy = true;
    Event<> StartEvent, EndEvent;

private:
    void Land();
};

}  // namespace Solitaire::GameUtils
