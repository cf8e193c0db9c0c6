#pragma once

#include <cstdint>

#include "engine/scene_object.h"

namespace Solitaire::GameUtils {

/// A displayed whole number that counts towards each new value. The counting stops when this is destroyed.
template <class Integer>
class TweenValue : public Referable {
public:
    /// With `onlyPositive`, a value that has not grown is shown at once.
    TweenValue(Ref<SceneObject> g, Integer initValue, float minTweenTime, float maxTweenTime, bool onlyPositive,
               Callback<Integer> onUpdate);

    /// Starts from the value on show, and keeps to the pace as far as the time bounds allow.
    void Tween(Integer newValue, Integer valuePerSecond);
    Integer Value() const { return _value; }

private:
    void Show(Integer value);

    Ref<SceneObject> _g;
    Integer _value;
    float _minTweenTime, _maxTweenTime;
    bool _onlyPositive;
    Callback<Integer> _onUpdate;
    int _tweenId = 0;
};

using TweenIntValue = TweenValue<int>;
using TweenLongValue = TweenValue<std::int64_t>;

}  // namespace Solitaire::GameUtils
