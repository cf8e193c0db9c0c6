#pragma once

#include "engine/ui/control.h"

namespace Solitaire {

class Image;

/// A value from 0 to 1, set by tapping or dragging along a track.
class Slider : public Control {
public:
    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnCreate() override { SetValueWithoutNotify(_value); }
    bool TakesDrags() const override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override { OnTap(event); }

    Event<float> onValueChanged;
    /// Spans the track.
    Ref<Image> fill;
    /// A child of an object that spans the track.
    Ref<SceneObject> handle;

protected:
    void OnTap(const PointerEvent& event) override;

private:
    float _value = 0;
};

}  // namespace Solitaire
