/*
 * Keeps a value clamped between 0 and 1 and shows it by fill and handle; taps and drags turn the
 * pointer's place along the track into that value.
 */
#include "engine/ui/slider.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace Solitaire {

void Slider::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past an end raises nothing.
    if (_value != previous) onValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    _value = std::clamp(value, 0.f, 1.f);
    fill->SetFillAmount(_value);
    handle->SetAnchors({_value, 0.5f}, {_value, 0.5f});
}

void Slider::OnTap(const PointerEvent& event) {
    const Rect track = fill->Object().WorldRect();
    if (!track.IsEmpty()) SetValue((event.position.x - track.min.x) / track.Size().x);
}

}  // namespace Solitaire
