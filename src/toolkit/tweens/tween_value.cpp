/*
 * Counts a number towards a target by tweening a fraction from 0 to 1 and showing the whole number
 * at that point; a new target replaces the running count.
 */
#include "toolkit/tweens/tween_value.h"

#include <algorithm>
#include <cmath>

#include "toolkit/tweens/math_zr.h"
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {

// The minimum is held to the maximum, as `std::clamp` in `Tween` needs its bounds in order: 3 and
// 2 become 2 and 2.
template <class Integer>
TweenValue<Integer>::TweenValue(Ref<SceneObject> g, Integer initValue, float minTweenTime, float maxTweenTime,
                                bool onlyPositive, Callback<Integer> onUpdate)
    : _g(std::move(g)),
      _value(initValue),
      _minTweenTime(std::max(std::min(minTweenTime, maxTweenTime), 0.f)),
      _maxTweenTime(std::max(maxTweenTime, 0.f)),
      _onlyPositive(onlyPositive),
      _onUpdate(std::move(onUpdate)) {}

template <class Integer>
void TweenValue<Integer>::Tween(Integer newValue, Integer valuePerSecond) {
    // The old tween reports once more as it is cancelled, so `_value` is up to date before the
    // lines below read it.
    SimpleTween::Cancel(_tweenId, false);
    if (_onlyPositive && newValue <= _value) return Show(newValue);

    // Taken as doubles, since the difference of two 64-bit numbers may overflow. From 100 to 600
    // at 1000 a second takes 0.5 seconds, raised to 1 if that is the minimum.
    const double distance = std::abs(static_cast<double>(newValue) - static_cast<double>(_value));
    const auto seconds = static_cast<float>(distance / std::max(static_cast<double>(valuePerSecond), 1.0));
    const auto count = [this, oldValue = _value, newValue](float fraction) {
        Show(MathZr::Lerp(oldValue, newValue, fraction));
    };
    _tweenId = SimpleTween::Value(_g, 0.f, 1.f, std::clamp(seconds, _minTweenTime, _maxTweenTime))
                   .SetOnUpdate(Bind(this, count))
                   .ID();
}

template <class Integer>
void TweenValue<Integer>::Show(Integer value) {
    _value = value;
    _onUpdate(value);
}

template class TweenValue<int>;
template class TweenValue<std::int64_t>;

}  // namespace Solitaire::GameUtils
