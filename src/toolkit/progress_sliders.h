#pragma once

#include <vector>

#include "engine/scene_object.h"
#include "engine/ui/image.h"

namespace Solitaire::GameUtils {

/// A progress value from 0 to 1, and the base of the bars that show one.
class PSlider : public Component {
public:
    float FillAmount() const { return _fillAmount; }
    virtual void SetFillAmount(float amount);
    void AddAmount(float addAmount);
    void SetValueWithoutNotify(float amount);

    void OnFirstFrame() override { ShowAmount(); }

    Event<float> OnValueChanged;

protected:
    virtual void ShowAmount() {}

private:
    float _fillAmount = 0;
};

/// Fills one image.
class SimpleSlider : public PSlider {
public:
    Ref<Image> fillImage;

protected:
    void ShowAmount() override;
};

/// A bar of two images, the right one sliding out of the left one, with a pointer that shows within a range.
class ProgressSlider : public PSlider {
public:
    Ref<Image> left, right;
    Ref<SceneObject> pointer;
    /// The left image's share of the bar.
    float leftSize = 0.1f;
    float minPointerAmount = 0, maxPointerAmount = 1;

protected:
    void ShowAmount() override;
};

/// Lights one segment for each full tenth.
class ProgressBarSlider : public PSlider {
public:
    std::vector<Ref<Image>> full;

protected:
    void ShowAmount() override;
};

}  // namespace Solitaire::GameUtils
