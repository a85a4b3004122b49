/*
 * Covers two decorations: a shine that slides across a group of pictures, and a move that sends a
 * copy of an object along an arc. The shine tests look at the material values that the group
 * writes once its panel is enabled. The move tests start a flight, look at the copy half way, and
 * then check that it either lands and reports back or is removed without reporting when the
 * component is switched off.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/MainGame/FX/Decorations/CommonObjectShineAnimationGroup.h"
#include "game/MainGame/FX/Decorations/ObjectMoveAnimation.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using ShineAndMoveTest = EngineWorldTest;

TEST_F(ShineAndMoveTest, TheShineSweepsEachShownPictureOnItsOwnMaterialEvenWithTimeStopped) {
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    // The panel stays inactive while the pictures and the group are filled in, so the group first
    // wakes with its list and timings in place.
    panel.SetActive(false);
    auto picture = [&](const char* name) -> ObjectShineAnimation& {
        engine::GameObject& object = engine::GameObject::Create(name, &panel);
        engine::Image& image = object.AddComponent<engine::Image>();
        image.material = engine::Material::Create("Shared");
        ObjectShineAnimation& shine = object.AddComponent<ObjectShineAnimation>();
        shine.positionRange = {0.0f, 1.0f};
        shine.speed = 1.0f;
        return shine;
    };
    ObjectShineAnimation& play = picture("Play");
    ObjectShineAnimation& hidden = picture("Hidden");
    hidden.gameObject().SetActive(false);
    engine::MaterialPtr shared = play.GetComponent<engine::Image>()->material;
    CommonObjectShineAnimationGroup& group = panel.AddComponent<CommonObjectShineAnimationGroup>();
    // The hidden picture stands first in the bunch. Had it used up a turn of 0.3 s, Play would
    // have slid to 0.2 and not to 0.5 at the check below.
    group.bunchAnimList.push_back({{&hidden, &play}});
    group.individualDelayTime = 0.3f;
    group.delayTime = 0.0f;
    group.waitTime = 5.0f;
    panel.SetActive(true);

    ASSERT_NE(play.mat, nullptr);
    EXPECT_NE(play.mat, shared) << "its own copy";
    EXPECT_FALSE(shared->HasFloat("_Slide"));
    // With scaled time at a standstill, a slide of 0.5 after half a second at speed 1 has to come
    // from unscaled time.
    world().time().timeScale = 0.0f;
    Advance(0.5);  // real time goes on
    EXPECT_NEAR(play.mat->GetFloat("_Slide"), 0.5f, 0.05f);
    EXPECT_FLOAT_EQ(play.mat->GetFloat("_Strength"), 1.0f);
    EXPECT_FALSE(hidden.mat->HasFloat("_Slide")) << "hidden pictures are skipped";

    // Re-enabling keeps the copies.
    engine::MaterialPtr copy = play.mat;
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(play.mat, copy);
}

// Sets up a one-second move from x = -2 to x = 2 along y = 0, with an inactive coin as the object
// to be copied.
class MoveTest : public EngineWorldTest {
protected:
    MoveTest() {
        engine::GameObject& mover = engine::GameObject::Create("Mover");
        move = &mover.AddComponent<ObjectMoveAnimation>();
        engine::GameObject& coin = engine::GameObject::Create("Coin");
        coin.SetActive(false);
        start = &engine::GameObject::Create("Start");
        start->transform().SetPosition({-2.0f, 0.0f, 0.0f});
        target = &engine::GameObject::Create("Target");
        target->transform().SetPosition({2.0f, 0.0f, 0.0f});
        move->objectToAnimate = &coin;
        move->startPoss = start;
        move->time = 1.0f;
    }
    // Gives the first copy in flight, or null when the list is empty or that copy has been
    // destroyed.
    engine::GameObject* Copy() {
        return move->cloneObject.empty() ? nullptr : move->cloneObject.front().Get();
    }

    ObjectMoveAnimation* move = nullptr;
    engine::GameObject* start = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(MoveTest, TheArcBendsBelowForADownwardMoveAndAboveForAnUpwardOne) {
    struct Case {
        bool upward;
        float middleY;  // a quarter of the way to the control point's 5 or -4, twice: half of it
    };
    for (Case c : {Case{false, -2.0f}, Case{true, 2.5f}}) {
        SCOPED_TRACE(c.upward);
        bool landed = false;
        move->Animate(*target, c.upward, [&] { landed = true; });
        Advance(0.5);
        ASSERT_NE(Copy(), nullptr);
        // Half way, a quadratic Bézier weighs start, control point and target by 1/4, 1/2 and 1/4.
        // Both ends have y = 0, so a control height of 5 gives 2.5 and -4 gives -2, while the
        // ends' x of -2 and 2 cancel out.
        EXPECT_NEAR(Copy()->transform().position().y, c.middleY, 0.1f);
        EXPECT_NEAR(Copy()->transform().position().x, 0.0f, 0.1f);
        Advance(0.6);
        EXPECT_TRUE(landed);
        // The next case uses the same component, and Copy() reads the front of this list, so a
        // leftover would be measured in place of the new copy.
        EXPECT_TRUE(move->cloneObject.empty());
    }
}

TEST_F(MoveTest, SwitchingOffMidFlightRemovesTheCopyAndTheStepNeverCompletes) {
    bool landed = false;
    move->Animate(*target, false, [&] { landed = true; });
    Advance(0.4);
    engine::Weak<engine::GameObject> copy = Copy();
    ASSERT_NE(copy.Get(), nullptr);
    move->SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(copy.Get(), nullptr);
    move->SetEnabled(true);
    // 0.4 + 1.0 s is longer than the whole move, so a flight that had merely paused would have
    // landed by now.
    Advance(1.0);
    EXPECT_FALSE(landed);
}

}  // namespace
}  // namespace game
