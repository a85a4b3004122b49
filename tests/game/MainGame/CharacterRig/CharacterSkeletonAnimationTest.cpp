/*
 * Checks the timing rules of the character animations by stepping simulated time and reading which
 * clip the skeleton plays. A play request takes effect after a 0.1 s delay, and an entry may name
 * a follow-up that starts once its clip has run, so the steps are chosen to land just before or
 * just after those moments. The rig tests share one object with a small skeleton built from text,
 * while the card test builds its own world and measures when the final action runs.
 */
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/CharacterRig/CharacterRigAnimation.h"
#include "game/MainGame/CharacterRig/CustomerOutAnimation.h"
#include "game/MainGame/CharacterRig/CustomerRigAnimation.h"
#include "game/MainGame/CharacterRig/RigExtensions.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// The hat slot has an authored attachment and the hand slot has none, though the skin offers it a
// spoon; the setup-pose test needs one of each. The clip lengths are the numbers behind the waits
// in the tests.
std::shared_ptr<const engine::SkeletonData> Data() {
    return engine::SkeletonData::Load(engine::ContentFile::FromText("Baker", R"({"bones":[{"name":"root"}],
                    "slots":[{"name":"hat","bone":"root","attachment":"cap"},{"name":"hand","bone":"root"}],
                    "skins":[{"name":"default","attachments":{"hand":["spoon"]}}],
                    "animations":[{"name":"A","duration":0.5},{"name":"B","duration":1.0},
                                  {"name":"Wave","duration":0.4},{"name":"Leave","duration":0.3}]})"));
}

class CharacterSkeletonAnimationTest : public EngineWorldTest {
protected:
    CharacterSkeletonAnimationTest() {
        engine::GameObject& object = engine::GameObject::Create("Customer Baker");
        graphic = &object.AddComponent<engine::SkeletonGraphic>();
        graphic->Initialize(Data());
        character = &object.AddComponent<CharacterRigAnimation>();
        character->skeletonGraphic = graphic;
        // Each entry holds an id, the id to play next and whether it loops, with "None" for no
        // follow-up. A stands first, which makes it the fallback for an unknown id.
        character->characterAnimationsData = {{"A", "None", false}, {"B", "None", true}};
    }
    // Gives an empty text when nothing plays and adds " (loop)" to a looping clip, so one
    // comparison covers both clip and mode.
    std::string Playing() const { return graphic->animationState()->CurrentAnimationsText(); }

    engine::SkeletonGraphic* graphic = nullptr;
    CharacterRigAnimation* character = nullptr;
};

TEST_F(CharacterSkeletonAnimationTest, ASecondPlayWithinTheDelayReplacesTheFirst) {
    character->PlayAnimation("A");
    Advance(0.05);
    character->PlayAnimation("B");
    // This is 0.13 s after the first request, past its delay, but only 0.08 s after the second.
    // Silence here shows that the first was cancelled and that the delay started again.
    Advance(0.08);
    EXPECT_EQ(Playing(), "") << "nothing before the 0.1 s delay of the second play";
    Advance(0.1);
    EXPECT_EQ(Playing(), "B (loop)");
    Advance(1.0);
    EXPECT_EQ(Playing(), "B (loop)") << "A never came";
}

TEST_F(CharacterSkeletonAnimationTest, AnUnknownIdLogsTheObjectAndPlaysTheFirstEntry) {
    engine::LogCapture log;
    character->PlayAnimation("Dance");
    Advance(0.15);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Animation not found in rig [Customer Baker]: Dance"));
    EXPECT_EQ(Playing(), "A");
}

TEST_F(CharacterSkeletonAnimationTest, AnEntryChainsToItsNextAfterItsLengthEvenWhenStopped) {
    character->characterAnimationsData[0].nextAnimationId = "B";
    character->PlayAnimation("A");
    // A starts at 0.1 s and lasts 0.5 s, so B is due at about 0.6 s. The checks fall at 0.15, 0.55
    // and 0.65 s, on both sides of that moment.
    Advance(0.15);
    EXPECT_EQ(Playing(), "A");
    character->StopAnimation();  // the follow-up runs free
    Advance(0.4);
    EXPECT_EQ(Playing(), "A");
    Advance(0.1);
    EXPECT_EQ(Playing(), "B (loop)");
    EXPECT_FLOAT_EQ(character->GetAnimationTime("B"), 1.0f);
}

TEST_F(CharacterSkeletonAnimationTest, NothingPlaysWhileInactiveOrWithoutASkeleton) {
    character->gameObject().SetActive(false);
    // A request made while the object is inactive is dropped, not kept for later: activating the
    // object again and waiting past the delay still shows nothing.
    character->PlayAnimation("A");
    character->gameObject().SetActive(true);
    Advance(0.2);
    EXPECT_EQ(Playing(), "");
    // The fixture keeps its own pointer to the graphic, so the playing clip can still be read
    // after the character has lost it.
    character->skeletonGraphic = nullptr;
    character->PlayAnimation("A");
    Advance(0.2);
    EXPECT_EQ(Playing(), "");
    EXPECT_FLOAT_EQ(character->GetAnimationTime("A"), 0.0f);
}

TEST_F(CharacterSkeletonAnimationTest, SetupPoseRestoresTheDrawOrderAndTheAuthoredAttachments) {
    engine::Skeleton& skeleton = *graphic->skeleton();
    // The numbers are slot indexes, so this draws the hand before the hat and reverses the
    // authored order.
    skeleton.DrawOrder() = {1, 0};
    skeleton.SetAttachment("hat", "");
    skeleton.SetAttachment("hand", "spoon");
    RigExtensions::SetAttachmentsToSetupPose(skeleton);
    EXPECT_EQ(skeleton.DrawOrder(), (std::vector<int>{0, 1}));
    ASSERT_TRUE(skeleton.FindSlot("hat")->attachment.has_value());
    EXPECT_EQ(skeleton.FindSlot("hat")->attachment->name, "cap");
    // Going back to the setup pose also clears: a slot without an authored attachment loses the
    // one set at run time.
    EXPECT_FALSE(skeleton.FindSlot("hand")->attachment.has_value());
}

TEST_F(CharacterSkeletonAnimationTest, CustomerExpressionsChainAndTheOutPlayCallsBackAfterItsClip) {
    CustomerRigAnimation& customer = character->gameObject().AddComponent<CustomerRigAnimation>();
    customer.customerSkeletonAnimator = graphic;
    // A record holds the expression, its clip, the loop flag and the expression that follows. The
    // last one names a clip the skeleton does not have, on purpose.
    customer.characterExpressionRigAnimationInfos = {
        {CustomerExpression::HappyAnimation, "Wave", false, CustomerExpression::HappyIdelAnimation},
        {CustomerExpression::HappyIdelAnimation, "B", true, CustomerExpression::None},
        {CustomerExpression::OutAnimation, "Leave", false, CustomerExpression::None},
        {CustomerExpression::IdelAnimation, "Missing", true, CustomerExpression::None}};
    customer.PlayAnimation(CustomerExpression::HappyAnimation);
    Advance(0.15);
    EXPECT_EQ(Playing(), "Wave");
    // Now 0.55 s after the request: Wave ran from 0.1 to 0.5 s and the idle expression has taken
    // over.
    Advance(0.4);
    EXPECT_EQ(Playing(), "B (loop)");
    customer.PlayAnimation(CustomerExpression::IdelAnimation);  // its clip is missing: nothing new
    customer.PlayAnimation(CustomerExpression::InAnimation);    // no record: nothing
    Advance(0.2);
    EXPECT_EQ(Playing(), "B (loop)");

    bool left = false;
    customer.PlayCustomerOutAnimation([&] { left = true; });
    // The delay and the 0.3 s clip end at about 0.4 s, so the callback must be absent at 0.35 s
    // and present at 0.45 s.
    Advance(0.35);
    EXPECT_EQ(Playing(), "Leave");
    EXPECT_FALSE(left);
    Advance(0.1);
    EXPECT_TRUE(left);
    EXPECT_FLOAT_EQ(customer.GetAnimationTime(CustomerExpression::OutAnimation), 0.3f);
}

TEST(CustomerOutAnimationTest, TheCardLeavesInThreeStaggeredPartsThenRunsItsAction) {
    testing_support::EngineWorld engine;
    engine::GameObject& card = engine::GameObject::Create("Card");
    engine::RectTransform& cardRect = card.AddComponent<engine::RectTransform>();
    cardRect.SetSizeDelta({200.0f, 300.0f});
    CustomerOutAnimation& leave = card.AddComponent<CustomerOutAnimation>();
    leave._mainrect = &cardRect;
    leave._maincanvasGroup = &card.AddComponent<engine::CanvasGroup>();
    engine::GameObject& customer = engine::GameObject::Create("Customer", &card);
    leave._customerRect = &customer.AddComponent<engine::RectTransform>();
    leave._customerCanvas = &customer.AddComponent<engine::CanvasGroup>();
    leave._delay = 0.2f;
    leave._bgAnimSpeed = 2.0f;

    // A negative start value makes the timing check below fail if the action never runs.
    double done = -1.0;
    double start = engine::Time::TimeSinceStart();
    leave.OnOrderCompleteAnimation([&] { done = engine::Time::TimeSinceStart() - start; });
    // With a delay of 0.2 s, this point lies past one delay and short of two, which would be 0.4
    // s.
    engine.Advance(0.3);
    EXPECT_LT(leave._customerCanvas.Get()->alpha, 1.0f);         // the customer is going
    EXPECT_FLOAT_EQ(leave._maincanvasGroup.Get()->alpha, 1.0f);  // the card waits its two delays
    engine.Advance(1.0);
    EXPECT_NEAR(done, 0.9, 0.05);
    EXPECT_LE(leave._maincanvasGroup.Get()->alpha, 0.0f);
    // The width shrinks from 200 to almost nothing, so the card gives up its space in the row as
    // well as fading.
    EXPECT_LE(cardRect.sizeDelta().x, 1.0f);
}

}  // namespace
}  // namespace game
