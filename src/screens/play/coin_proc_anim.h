#pragma once

#include <vector>

#include "engine/node.h"
#include "toolkit/tweens/ease_anim.h"

namespace Solitaire {

/// Showers of coins, as children of its object: a burst that flies to a target, and a jump under gravity. Times are in
/// seconds.
class CoinProcAnim : public Component {
public:
    void OnFirstFrame() override;

    /// The burst.
    void MoveToTarget();
    /// One coin's flight from this object to `destination`.
    void MoveToTarget(Ref<SceneObject> source, Ref<SceneObject> destination, float delay, float time,
                      Action completeCallBack);
    /// Lets `item` drift along a diagonal and back, by `speed` a frame.
    void MoveRandomTween(Ref<SceneObject> item, float speed, float rMoveTime);

    void Jump();
    /// Jumps after `autoJumpdelay`.
    Routine JumpC();
    /// One coin's jump.
    Routine JumpC(Ref<SceneObject> t, float delay, float time, Action completeCallBack);
    static Vec3 RandomRange(Vec3 a, Vec3 b);

    float coinScale = 1;
    int coinsCount = 0;
    /// The bound of the random wait before a burst, and before each coin's jump.
    float maxDelay = 0;
    float gravity = 0;
    float lifeTime = 0;
    /// The bounds of a jump's velocity at its start.
    Vec3 V01{0}, V02{0};
    /// Used in turn.
    std::vector<Template> coinTemplates;
    /// Half the side of the square in which jumps start.
    float radius = 0;
    bool autoJump = false;
    float autoJumpdelay = 0;
    Ref<SceneObject> target;
    float moveTime = 0;
    /// Half the width, and the height, of the area in which a burst starts.
    Vec2 maxOffset{0};
    float randomSpeed = 0;
    GameUtils::EaseAnim ease = GameUtils::EaseAnim::EaseLinear;
    Event<> StartMoveEvent, EndMoveEvent, StartMoveEachEvent, EndMoveEachEvent;
    /// Of the latest burst or jump.
    std::vector<Ref<SceneObject>> coinsL;

private:
    void CreateCoins();
    void PopUp(SceneObject& coin, float delay);
};

}  // namespace Solitaire
