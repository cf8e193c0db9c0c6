/*
 * A flight raises StartEvent, tweens a height from 0 to `distance`, and ends in Land, which raises
 * EndEvent before it may destroy the object.
 */
#include "toolkit/components/gui_flyer.h"

#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {

GUIFlyer* GUIFlyer::CreateFlyer(const Template& flyer, SceneObject* parentCanvas, std::string flyerText) {
    if (!parentCanvas) return nullptr;
    // The result is also null when the built tree holds no GUIFlyer.
    auto* created = parentCanvas->AddChild(flyer()).GetInChildren<GUIFlyer>();
    if (created && created->text) created->text->SetText(std::move(flyerText));
    return created;
}

void GUIFlyer::Fly() {
    StartEvent();
    // The start is captured once, so each update sets an offset from it instead of adding to the
    // last position.
    const auto rise = [this, from = Object().LocalPosition()](float height) {
        Object().SetLocalPosition(from + Vec2(0, height));
    };
    SimpleTween::Value(Object(), 0.f, distance, flyTime)
        .SetEase(ease)
        .SetDelay(delay)
        .SetOnUpdate(Bind(this, rise))
        .AddCompleteCallBack(Bind(this, &GUIFlyer::Land));
}

void GUIFlyer::Fly(std::string flyerText) {
    if (text) text->SetText(std::move(flyerText));
    Fly();
}

void GUIFlyer::Land() {
    EndEvent();
    if (destroy) Object().Destroy();
}

}  // namespace Solitaire::GameUtils
