/*
 * Carries a single tween through its life: the setters fill it in, `Step` waits out the delay,
 * moves it along its curve and reports each value, and the end or a `Cancel` frees the object.
 * Callbacks may cancel or restart tweens, so `Step` checks the id again after running them.
 */
#include "toolkit/tweens/simple_tween.h"

namespace Solitaire::GameUtils {

using SimpleTweenObject = SimpleTween::SimpleTweenObject;

SimpleTweenObject& SimpleTweenObject::SetEase(EaseAnim ease) {
    _ease = ease;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(Callback<float> callBack) {
    _updateCallBack = std::move(callBack);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetOnUpdate(Callback<Vec3> callBack) {
    _updateCallBackV3 = std::move(callBack);
    return *this;
}

SimpleTweenObject& SimpleTweenObject::AddCompleteCallBack(Action callBack) {
    if (callBack) _completeCallBacks.push_back(std::move(callBack));
    return *this;
}

SimpleTweenObject& SimpleTweenObject::SetCycled() {
    _isCycled = true;
    return *this;
}

void SimpleTweenObject::Cancel(bool OnComplete, CancelCondition cancelCondition) {
    if (_isFree) return;
    _isCycled = false;
    // Its completions are running already, and it ends after them.
    if (_isFinished) return;
    _isFree = true;
    if (cancelCondition == CancelCondition::SetStartValue) _current = _start;
    if (cancelCondition == CancelCondition::SetEndValue) _current = _end;

    // The object is free now, so any callback may start another tween in it.
    const std::vector<Action> completions = std::exchange(_completeCallBacks, {});
    Report();
    if (!OnComplete) return;
    for (const Action& completion : completions) completion();
}

void SimpleTweenObject::Cancel(bool OnComplete, float val) {
    // Set first, because `Cancel` then reports `_current` as it stands. A float given to a vector
    // tween is ignored, and the tween still ends.
    if (_stt == STT::FloatTween) _current.x = val;
    Cancel(OnComplete);
}

void SimpleTweenObject::Cancel(bool OnComplete, Vec3 val) {
    if (_stt != STT::FloatTween) _current = val;
    Cancel(OnComplete);
}

void SimpleTweenObject::Step(float seconds) {
    if (_isFree) return;
    // What a frame has left over after the delay is not used: the motion begins with the next
    // step.
    if (_delay > 0) {
        _delay -= seconds;
        return;
    }
    _currTime += seconds;
    // Tested before the division, so a duration of 0 goes straight to the end. Going from 10 to 20
    // in 2 seconds, a linear tween stands at 12.5 after 0.5.
    const bool isOver = _currTime >= _tweenTime;
    _current = isOver ? _end : _start + (_end - _start) * Ease(_ease, _currTime / _tweenTime);

    // A callback may cancel this tween and start another in the same object, which must then be left alone.
    const int id = _id;
    Report();
    if (!isOver || !IsStill(id)) return;
    _isFinished = true;
    // Copied rather than taken, since a cycle needs them again for its next round.
    const std::vector<Action> completions = _completeCallBacks;
    for (const Action& completion : completions) completion();
    if (!IsStill(id)) return;

    _isFinished = false;
    _isFree = !_isCycled;
    // Time past the end is dropped: a round of 1 second that ends at 1.03 starts again from 0.
    if (_isCycled) {
        _currTime = _delay = 0;
        _current = _start;
    }
}

void SimpleTweenObject::Report() const {
    if (_stt == STT::FloatTween) return _updateCallBack(_current.x);
    if (_stt == STT::Vector3TweenMove && _owner) _owner->SetWorldPosition(Vec2(_current));
    _updateCallBackV3(_current);
}

}  // namespace Solitaire::GameUtils
