#pragma once

#include <memory>
#include <vector>

#include "engine/scene_object.h"
#include "toolkit/tweens/ease_anim.h"

namespace Solitaire::GameUtils {

/// Runs numbers and vectors from one value to another over time:
///
///     SimpleTween::Value(Object(), 0.f, 1.f, 0.3f).SetEase(EaseAnim::EaseOutCubic).SetOnUpdate(Bind(this, &X::Pose));
///
/// One host, made on first use and kept across scene loads, steps them all. A tween's owner only names it for
/// cancelling: the tween outlives its owner, and each callback dies with its own receiver.
class SimpleTween : public Component {
public:
    enum class CancelCondition { SetStartValue, SetEndValue, AsIs };

    /// One tween. The object is reused once the tween has ended, so keep its `ID()` and never a reference to it.
    class SimpleTweenObject {
    public:
        enum class STT { FloatTween, Vector3Tween, Vector3TweenMove };

        /// New at every start, and 2 or more.
        int ID() const { return _id; }
        bool IsFree() const { return _isFree; }
        /// What is left of the wait before it begins.
        float Delay() const { return _delay; }
        bool IsCycled() const { return _isCycled; }

        SimpleTweenObject& SetEase(EaseAnim ease);
        /// A cycled tween waits only before its first round.
        SimpleTweenObject& SetDelay(float seconds);
        SimpleTweenObject& SetOnUpdate(Callback<float> callBack);
        SimpleTweenObject& SetOnUpdate(Callback<Vec3> callBack);
        SimpleTweenObject& AddCompleteCallBack(Action callBack);
        SimpleTweenObject& SetCycled();

        /// Reports a last value, and runs the completion callbacks if `OnComplete` is set. From one of its own
        /// completions, it only keeps a cycle from starting again.
        void Cancel(bool OnComplete, CancelCondition cancelCondition = CancelCondition::AsIs);
        void Cancel(bool OnComplete, float val);
        void Cancel(bool OnComplete, Vec3 val);

    private:
        friend class SimpleTween;

        void Step(float seconds);
        void Report() const;
        bool IsStill(int id) const { return !_isFree && _id == id; }

        Ref<SceneObject> _owner;
        int _id = 0;
        bool _isFree = false;
        bool _isCycled = false;
        /// Has reached its end and is running its completions.
        bool _isFinished = false;
        STT _stt = STT::FloatTween;
        /// A float tween uses x.
        Vec3 _start{0}, _end{0}, _current{0};
        float _tweenTime = 0, _currTime = 0, _delay = 0;
        EaseAnim _ease = EaseAnim::EaseLinear;
        Callback<float> _updateCallBack;
        Callback<Vec3> _updateCallBackV3;
        std::vector<Action> _completeCallBacks;
    };

    /// Null until the first tween has been started.
    static SimpleTween* Instance();

    static SimpleTweenObject& Value(Ref<SceneObject> gO, float start, float end, float time);
    static SimpleTweenObject& Value(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time);
    static SimpleTweenObject& Value(Ref<SceneObject> gO, Vec2 startPosition, Vec2 endPosition, float time);
    /// Also puts the owner at each point, in the world.
    static SimpleTweenObject& Move(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time);
    static SimpleTweenObject& Move(Ref<SceneObject> gO, Vec2 startPosition, Vec2 endPosition, float time);

    /// These cancel every tween that `gO` owns.
    static void Cancel(Ref<SceneObject> gO, bool OnComplete, CancelCondition cancelCondition = CancelCondition::AsIs);
    static void Cancel(Ref<SceneObject> gO, bool OnComplete, float val);
    static void Cancel(Ref<SceneObject> gO, bool OnComplete, Vec3 val);
    static void ForceCancel(Ref<SceneObject> gO) { Cancel(gO, false); }
    /// The id of a tween that has ended names nothing.
    static void Cancel(int id, bool OnComplete, CancelCondition cancelCondition = CancelCondition::AsIs);
    static void ForceCancelAll();
    /// Drops a tween without any callback. Its object stays in the list, free, as a callback may be running in it.
    static void Remove(int id);

    /// Running and free ones.
    std::size_t TweenObjectCount() const { return _tweenObjects.size(); }

    void OnEveryFrame() override;

private:
    static SimpleTweenObject& Start(SimpleTweenObject::STT kind, Ref<SceneObject> owner, Vec3 start, Vec3 end,
                                    float time);
    template <class Match, class Ending>
    static void CancelWhere(Match match, bool onComplete, Ending ending);

    std::vector<std::unique_ptr<SimpleTweenObject>> _tweenObjects;
};

}  // namespace Solitaire::GameUtils
