/*
 * Makes coins from the templates in turn and moves them in one of two ways. A burst pops the coins
 * up near this object, then sends them to the target, by tweens scheduled up front with growing
 * delays. A jump runs one coroutine for each coin, which works out its path frame by frame. In
 * both, a callback bound to the coin destroys it at the end.
 */
#include "screens/play/coin_proc_anim.h"

#include <algorithm>

#include "engine/game_time.h"
#include "engine/host/random.h"
#include "engine/log.h"
#include "toolkit/tweens/simple_tween.h"
#include "toolkit/tweens/tween_ext.h"

namespace Solitaire {
namespace {

using GameUtils::SimpleTween;
using GameUtils::TweenExt::DelayAction;

constexpr float kPopSeconds = 0.1f, kPopScale = 1.2f;
constexpr float kBetweenPops = 0.03f, kBetweenFlights = 0.15f;
constexpr float kDriftSeconds = 10;
constexpr float kMostTilt = 30;

float Between(float a, float b) {
    return Host().random.Range(std::min(a, b), std::max(a, b));
}

}  // namespace

void CoinProcAnim::OnFirstFrame() {
    if (autoJump) StartRoutine(JumpC());
}

Vec3 CoinProcAnim::RandomRange(Vec3 a, Vec3 b) {
    return {Between(a.x, b.x), Between(a.y, b.y), Between(a.z, b.z)};
}

void CoinProcAnim::CreateCoins() {
    coinsL.clear();
    for (int i = 0; i < coinsCount && !coinTemplates.empty(); ++i) {
        SceneObject& coin = Object().AddChild(coinTemplates[coinsL.size() % coinTemplates.size()]());
        coin.SetScale(coin.Scale() * coinScale);
        coinsL.emplace_back(coin);
    }
}

// One running `delay` times the whole burst. With three coins and a first wait of 0, they pop at
// 0, 0.03 and 0.06 s, take off at 0.19, 0.34 and 0.49 s, and `EndMoveEvent` fires at 0.54 s,
// whatever `moveTime` is.
void CoinProcAnim::MoveToTarget() {
    Log::Info("Move to target");
    if (!target || coinTemplates.empty()) return;
    CreateCoins();
    float delay = Between(0, maxDelay);
    StartMoveEvent();
    for (const auto& coin : coinsL) {
        PopUp(*coin, delay);
        delay += kBetweenPops;
    }
    for (const auto& coin : coinsL) {
        MoveToTarget(coin, target, delay + kPopSeconds, moveTime, Bind(coin, &SceneObject::Destroy));
        delay += kBetweenFlights;
    }
    DelayAction(Object(), delay, Bind(this, [this] { EndMoveEvent(); }));
}

void CoinProcAnim::PopUp(SceneObject& coin, float delay) {
    coin.SetLocalPosition({Between(-maxOffset.x, maxOffset.x), Between(0, maxOffset.y)});
    // Read before the coin is shrunk to nothing, since the tween multiplies this scale.
    const Vec2 scale = coin.Scale();
    coin.SetScale({0, 0});
    SimpleTween::Value(coin, 0.f, kPopScale, kPopSeconds)
        .SetEase(GameUtils::EaseAnim::EaseOutBounce)
        .SetDelay(delay)
        .SetOnUpdate(Bind(coin, [&coin, scale](float factor) { coin.SetScale(scale * factor); }));
    MoveRandomTween(coin, randomSpeed, kDriftSeconds);
}

void CoinProcAnim::MoveToTarget(Ref<SceneObject> source, Ref<SceneObject> destination, float delay, float time,
                                Action completeCallBack) {
    // With an end missing the callback still runs, at once, and no event fires.
    if (!source || !destination) return completeCallBack();
    DelayAction(source, delay, Bind(this, [this] { StartMoveEachEvent(); }));
    // Both ends are read now, not after the delay, so a target that moves later is not followed.
    SimpleTween::Move(source, Object().WorldPosition(), destination->WorldPosition(), time)
        .SetDelay(delay)
        .SetEase(ease)
        .AddCompleteCallBack(Bind(this, [this] { EndMoveEachEvent(); }))
        .AddCompleteCallBack(std::move(completeCallBack));
}

void CoinProcAnim::MoveRandomTween(Ref<SceneObject> item, float speed, float rMoveTime) {
    const Vec2 step(Host().random.Range(0, 2) == 0 ? -speed : speed);
    SimpleTween::Value(item, 0.f, 1.f, rMoveTime).SetOnUpdate(Bind(item, [item, step](float moment) {
        item->SetLocalPosition(item->LocalPosition() + (moment < 0.5f ? step : -step));
    }));
}

Routine CoinProcAnim::JumpC() {
    co_await Seconds(autoJumpdelay);
    Jump();
}

void CoinProcAnim::Jump() {
    Log::Info("jump");
    CreateCoins();
    for (const auto& coin : coinsL) {
        coin->SetLocalPosition({Between(-radius, radius), Between(-radius, radius)});
        coin->SetRotation(Between(-kMostTilt, kMostTilt));
        StartRoutine(JumpC(coin, Between(0, maxDelay), lifeTime, Bind(coin, &SceneObject::Destroy)));
    }
}

Routine CoinProcAnim::JumpC(Ref<SceneObject> t, float delay, float time, Action completeCallBack) {
    co_await Seconds(delay);
    const Vec2 velocity(RandomRange(V01, V02));
    const Vec2 acceleration{0, -gravity};
    const Vec2 start = t ? t->LocalPosition() : Vec2{0};
    for (float elapsed = 0; elapsed < time;) {
        elapsed += GameTime::Delta();
        // Worked out from the whole elapsed time, so uneven frames do not bend the path. Thrown up
        // at 100 under a gravity of 50, a coin is 100 above its start after 2 s, its highest
        // point, and level with it again after 4 s.
        if (t) t->SetLocalPosition(start + velocity * elapsed + acceleration * elapsed * elapsed / 2.f);
        co_await EndOfFrame();
    }
    completeCallBack();
}

}  // namespace Solitaire
