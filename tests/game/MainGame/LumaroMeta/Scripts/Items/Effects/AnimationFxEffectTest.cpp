/*
 * Plays a clip-based and a rig-based item effect in a simulated world and checks when they report
 * their end. The fixture puts an item, an animator and the effect on one game object, and gives
 * the animator two clips of which one has a matching state. Tests either ask the effect for its
 * time directly, or let the item play it and advance frames until the completion callback has run.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/AnimationFxEffect.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonData.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/RigFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class AnimationFxEffectTest : public EngineWorldTest {
protected:
    AnimationFxEffectTest() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->clips.resize(2);
        controller->clips[0].name = "Open";
        controller->clips[0].length = 0.4f;
        controller->clips[1].name = "Long";
        controller->clips[1].length = 1.5f;
        // "Long" has both a state and a clip, so it can be entered and played through. "Open" gets
        // a clip alone, which the overflow test below relies on.
        controller->states = {{"Idle", "", 1.0f}, {"Long", "Long", 1.0f}};
        animator.controller = controller;
        effect.targetAnimator = &animator;
    }

    // Declared first because the two members below are initialised from it, in declaration order.
    Item& item = Spawn<Item>("Curtains");
    engine::Animator& animator = item.gameObject().AddComponent<engine::Animator>();
    AnimationFxEffect& effect = item.gameObject().AddComponent<AnimationFxEffect>();
};

TEST_F(AnimationFxEffectTest, TheClipTimeIsAtLeastTheClampAndZeroForAMissingClip) {
    // "Open" lasts 0.4 s but reports the 0.7 s minimum, "Long" lies above that and keeps its 1.5
    // s, and an unknown name gives 0 rather than the minimum.
    struct Case {
        const char* clip;
        float seconds;
    } cases[] = {{"Open", 0.7f}, {"Long", 1.5f}, {"Nothing", 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        effect.clipName = c.clip;
        EXPECT_FLOAT_EQ(effect.GetAnimationTime(), c.seconds);
    }
    effect.targetAnimator = nullptr;
    EXPECT_FLOAT_EQ(effect.GetAnimationTime(), 0.0f);
}

TEST_F(AnimationFxEffectTest, EndsWhenTheClipHasPlayedThrough) {
    effect.clipName = "Long";
    item.setEffects = {&effect};
    item.Init();
    int calls = 0;
    item.SetItem([&] { ++calls; });
    // 1.4 s stops short of the 1.5 s clip, and the further 0.2 s passes it.
    Advance(1.4);
    EXPECT_EQ(calls, 0);
    Advance(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationFxEffectTest, AStateNeverEnteredEndsAfterAThousandFramesAndTheListCompletes) {
    effect.clipName = "Open";  // a clip without a state
    effect.naeme = "curtains";
    item.setEffects = {&effect};
    item.Init();
    engine::LogCapture log;
    int calls = 0;
    item.SetItem([&] { ++calls; });
    // 995 and then 1005 frames bracket the limit, leaving a few frames of slack on both sides.
    RunFrames(995);
    EXPECT_EQ(calls, 0);
    RunFrames(10);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "State Name Loop Overflow"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "curtains Forcing end"));
}

TEST_F(AnimationFxEffectTest, ARigEffectPlaysItsAnimationOnceAndEndsAfterItsLength) {
    engine::SkeletonAnimation& figure = Spawn<engine::SkeletonAnimation>("Figure");
    figure.Initialize(engine::SkeletonData::Load(engine::ContentFile::FromText(
        "figure", R"({"bones": [{"name": "root"}], "animations": [{"name": "Wave", "duration": 0.5}]})")));
    // Switched off first, so that the later active check proves the play switched it on.
    figure.gameObject().SetActive(false);
    RigFxEffect& wave = item.gameObject().AddComponent<RigFxEffect>();
    wave.skeletonAnimation = &figure;
    wave.animationId = "Wave";
    wave.Init();
    EXPECT_FLOAT_EQ(wave.duration, 0.5f);
    int ends = 0;
    // Called through the base type, since a derived class that declares its own PlayEffect() hides
    // the overload taking a callback.
    static_cast<ItemFxEffectBase&>(wave).PlayEffect([&] { ++ends; });
    EXPECT_TRUE(figure.gameObject().activeSelf());
    Advance(0.45);
    EXPECT_EQ(ends, 0);
    Advance(0.1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace game
