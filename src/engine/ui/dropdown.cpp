/*
 * Keeps the chosen index within the options and the caption in step with it, and folds the list in
 * and out.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/scene_object.h"
#include "engine/ui/text.h"

namespace Solitaire {

void Dropdown::SetValue(int index) {
    const int previous = _value;
    SetValueWithoutNotify(index);
    // Compares the clamped value: with three options and 2 chosen, asking for 7 raises nothing.
    if (_value != previous) onValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    if (options.empty()) return;
    _value = std::clamp(index, 0, static_cast<int>(options.size()) - 1);
    caption->SetText(options[_value]);
}

void Dropdown::Choose(int index) {
    list->SetActive(false);
    SetValue(index);
}

void Dropdown::OnTap(const PointerEvent& /*event*/) {
    list->SetActive(!list->IsActive());
}

}  // namespace Solitaire
