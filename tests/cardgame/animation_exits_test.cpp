/*
 * Plays two animation states of 0.5 seconds to their end and checks what their exit handlers do to
 * the object: one moves it far away, the other deactivates it.
 */
#include "cardgame/animation_exits.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "support/engine/test_engine.h"

namespace Solitaire::Testing {
namespace {

TEST(AnimationExits, ParkOrDeactivateTheObjectWhenTheirStateHasPlayed) {
    TestEngine engine;
    const Node node;
    auto& animator = node.Add<Animator>();
    animator.AddState("Disappear", {.duration = 0.5f, .onExit = OnDisappearAnimationFinished{}});
    animator.AddState("Break", {.duration = 0.5f, .onExit = OnHeartBreakAnimationFinished{}});
    // The parent's offset shows that the object is parked at a world position.
    engine.Show(Node().At(Anchor::Center, {100, 200}).Child(node));

    animator.SetTrigger("Disappear");
    engine.Wait(0.6f);
    EXPECT_EQ(node->WorldPosition(), Vec2(0, -4500));

    animator.SetTrigger("Break");
    engine.Wait(0.6f);
    EXPECT_FALSE(node->IsActive());
}

}  // namespace
}  // namespace Solitaire::Testing
