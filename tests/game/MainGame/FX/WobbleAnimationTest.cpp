/*
 * Runs two scale animations frame by frame in an engine world and checks when their callbacks fire
 * and which scale they leave behind. Both fixtures replace the curves with straight lines, so an
 * expected scale is the rest scale times a curve value. Each test starts an animation on a bare
 * object, advances some frames and reads the object's local scale.
 */
#include "game/MainGame/FX/WobbleAnimation.h"

#include <gtest/gtest.h>

#include "game/MainGame/FX/ItemSpawnAnimation.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class WobbleAnimationTest : public EngineWorldTest {
protected:
    WobbleAnimationTest() {
        // The curve spans 0 to 1 and is run through at speed 4, so a wobble lasts 1 / 4 = 0.25 s.
        wobble._speed = 4.0f;
        wobble._wabbleCurve = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
        target.transform().SetLocalScale({2, 2, 1});
    }

    WobbleAnimation& wobble = Spawn<WobbleAnimation>("Animations");
    engine::GameObject& target = engine::GameObject::Create("Target");
};

TEST_F(WobbleAnimationTest, ASecondPressDuringAWobbleIsDroppedWithItsAction) {
    int first = 0, second = 0;
    wobble.PlayWobbleAnimation(target.transform(), [&] { ++first; });
    EXPECT_EQ(first, 1);  // the action runs as the wobble starts
    RunFrames(3);
    wobble.PlayWobbleAnimation(target.transform(), [&] { ++second; });
    EXPECT_EQ(second, 0);
    RunFrames(20);  // 0.25 s: over; the curve's end value decides the rest scale
    EXPECT_FALSE(wobble.IsWobbling(target));
    EXPECT_NEAR(target.transform().localScale().x, 2.0f * 0.5f, 0.05f);
    wobble.PlayWobbleAnimation(target.transform(), [&] { ++second; });
    EXPECT_EQ(second, 1);
}

TEST_F(WobbleAnimationTest, AGoneTargetLeavesTheListAtTheNextFrame) {
    wobble.PlayWobbleAnimation(target.transform(), {});
    // The target goes while its wobble is still running, so the following frames must cope with a
    // dead entry and still leave the component able to play another target.
    engine::DestroyImmediate(target);
    RunFrames(2);
    engine::GameObject& other = engine::GameObject::Create("Other");
    int played = 0;
    wobble.PlayWobbleAnimation(other.transform(), [&] { ++played; });
    EXPECT_EQ(played, 1);
}

class ItemSpawnAnimationTest : public EngineWorldTest {
protected:
    ItemSpawnAnimationTest() {
        spawn._speed = 4.0f;
        spawn._scaleCurve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1);
        spawn._rotationCurve = engine::AnimationCurve::Constant(0, 1, 0);
    }
    ItemSpawnAnimation& spawn = Spawn<ItemSpawnAnimation>("Animations");
};

TEST_F(ItemSpawnAnimationTest, CardsTakeTheFirstCardsScaleAndStopAllFreezesEveryPop) {
    engine::GameObject& first = engine::GameObject::Create("First");
    first.transform().SetLocalScale({2, 2, 1});
    engine::GameObject& second = engine::GameObject::Create("Second");
    second.transform().SetLocalScale({3, 3, 1});
    bool endedBeforeFirstFrame = false;
    spawn.PlayItemSpawnAnimation(
        first.transform(), [&] { endedBeforeFirstFrame = true; }, false);
    EXPECT_TRUE(endedBeforeFirstFrame);
    RunFrames(30);
    EXPECT_NEAR(first.transform().localScale().x, 2.0f, 1e-4f);

    // The first card's scale of 2 is the remembered rest scale, so this pop runs from 2 * 0.5 = 1
    // up to 2, although the second card itself stood at 3.
    spawn.PlayItemSpawnAnimation(second.transform(), {}, false);
    RunFrames(4);
    float midway = second.transform().localScale().x;
    EXPECT_LT(midway, 2.0f);  // popping from the first card's scale, not its own
    spawn.StopAllAnimation();
    RunFrames(10);
    EXPECT_FLOAT_EQ(second.transform().localScale().x, midway);
}

}  // namespace
}  // namespace game
