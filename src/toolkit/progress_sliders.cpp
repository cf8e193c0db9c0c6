/*
 * Holds a progress value within 0 to 1 and redraws a bar each time it is set. The setters all end
 * in `SetValueWithoutNotify`, which clamps, stores and calls the subclass's `ShowAmount`.
 */
#include "toolkit/progress_sliders.h"

#include <algorithm>

namespace Solitaire::GameUtils {

void PSlider::SetFillAmount(float amount) {
    const float before = _fillAmount;
    SetValueWithoutNotify(amount);
    // Compared after clamping, so setting 1.5 on a full bar redraws it but raises nothing.
    if (_fillAmount != before) OnValueChanged(_fillAmount);
}

void PSlider::AddAmount(float addAmount) {
    SetFillAmount(std::clamp(_fillAmount + addAmount, 0.f, 1.f));
}

void PSlider::SetValueWithoutNotify(float amount) {
    _fillAmount = std::clamp(amount, 0.f, 1.f);
    ShowAmount();
}

void SimpleSlider::ShowAmount() {
    if (fillImage) fillImage->SetFillAmount(FillAmount());
}

void ProgressSlider::ShowAmount() {
    if (!left) return;
    const float amount = FillAmount();
    left->SetFillAmount(amount * leftSize);
    if (right) {
        right->SetFillAmount(amount * (1 - leftSize));
        // At 1 both images share the same x, and at 0 the right one lies a whole left width
        // further left. With the left at x 0 and 200 wide, 0.25 gives -150.
        const float x = left->Object().AnchoredPosition().x + (amount - 1) * left->Object().Size().x;
        right->Object().SetAnchoredPosition({x, right->Object().AnchoredPosition().y});
    }
    if (pointer) pointer->SetActive(minPointerAmount <= amount && amount <= maxPointerAmount);
}

void ProgressBarSlider::ShowAmount() {
    // The cast cuts off the fraction: 0.55 lights five segments.
    const auto fullCount = static_cast<std::size_t>(FillAmount() * 10);
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i]) full[i]->SetEnabled(i < fullCount);
    }
}

}  // namespace Solitaire::GameUtils
