#include "game/MainGame/Tutorial/Hand/TutorialHandAnimation.h"

#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"

#include "engine/ui/Image.h"
#include "game/MainGame/Tutorial/Hand/TutorialHandController.h"
#include "tests/game/MainGame/Tutorial/TutorialStageFixture.h"

namespace game {
namespace {

class TutorialHandAnimationTest : public TutorialStageFixture {
protected:
    TutorialHandAnimationTest() {
        hand = stage->tutorialHandAnimation.Get();
        hand->gameObject().SetActive(true);
    }
    float Scale() const { return hand->handTransform.Get()->transform().localScale().x; }
    float Alpha() const { return hand->hand.Get()->color.a; }
    float Turn() const { return hand->handTransform.Get()->transform().localRotation().EulerAngles().z; }

    TutorialHandAnimation* hand = nullptr;
};

TEST_F(TutorialHandAnimationTest, HandInGrowsInFromItsOutScaleAndHandOutTurnsAwayAndFades) {
    hand->handInOutScale = 3.0f;
    hand->handInOutSpeed = 2.0f;
    int ends = 0;
    hand->SetAnimationEndAction([&] { ++ends; });
    hand->HandIn();
    Advance(0.25);
    EXPECT_NEAR(Scale(), 2.0f, 0.01f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.01f);
    Advance(0.5);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(Scale(), 1.0f, 0.001f);

    hand->HandOut();
    Advance(1.0);
    EXPECT_EQ(ends, 2);
    EXPECT_NEAR(Turn(), 25.0f, 0.01f);
    EXPECT_NEAR(Scale(), 3.0f, 0.001f);
    EXPECT_NEAR(Alpha(), 0.0f, 0.001f);
}

TEST_F(TutorialHandAnimationTest, TheCountedTappingContinuesItsCountWhenStartedAgain) {
    hand->tappingspeed = 0.1f;
    hand->SetPlayCount(3);
    int ends = 0;
    hand->SetAnimationEndAction([&] { ++ends; });
    hand->HandTapAnimationLimitedCount();
    Advance(0.25);  // the opening release and the first tap
    hand->HandTapAnimationLimitedCount();
    Advance(0.35);  // two taps were left, not three
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(hand->IsPressed());
}

TEST_F(TutorialHandAnimationTest, EachPressSpraysTheStagesBurstAtTheFingertip) {
    engine::ParticleSystem* burst = hand->tapPs.Get();
    ASSERT_NE(burst, nullptr);
    hand->WaitForNextAnimationTime = 0.1f;
    hand->HandPressDown();
    Advance(0.05);
    EXPECT_TRUE(burst->Particles().empty());  // still on its way down
    Advance(0.1);
    EXPECT_FALSE(burst->Particles().empty());
    Advance(1.0);
    EXPECT_TRUE(burst->Particles().empty());  // a short spray, gone by the next press
}

TEST_F(TutorialHandAnimationTest, ASequenceWithAnEmptyTapCountMovesOnInsteadOfSpinning) {
    TutorialHandController& controller =
        engine::GameObject::Create("Hand controller").AddComponent<TutorialHandController>();
    controller.handAnimationSequence = {HandAnimationType::TapCount, HandAnimationType::HandIn};
    hand->SetPlayCount(0);
    controller.StartHandAnimation();  // returns: the empty entry ends on a later frame
    EXPECT_EQ(controller.currentIndex, 1);
    Advance(1.0);
    EXPECT_EQ(controller.currentIndex, 2);  // HandIn played and the sequence ended
    EXPECT_NEAR(Alpha(), 1.0f, 0.001f);

    // A looping sequence of nothing but empty counts steps one entry a frame, never in one call.
    controller.IsLoop = true;
    controller.handAnimationSequence = {HandAnimationType::TapCount};
    controller.StartHandAnimation();
    RunFrames(5);
    EXPECT_EQ(controller.currentIndex, 1);
}

}  // namespace
}  // namespace game
