/*
 * Checks a hint that nudges two items toward each other in a repeating cycle with a sound, and a
 * blink that animates a single item. The sound session supplies the engine clock and records the
 * play calls, so the tests can count hint sounds as time advances. Both effects change transforms
 * they do not own, so the main concern is that stopping puts these back, and that it copes with
 * items destroyed in the meantime.
 */
#include "game/MainGame/FX/TwoItemMergeIndicatAnimation.h"

#include <gtest/gtest.h>

#include "game/MainGame/FX/ItemBlinkAnimation.h"
#include "tests/game/MainGame/SoundHandling/SoundSession.h"

namespace game {
namespace {

class TwoItemMergeIndicatAnimationTest : public ::testing::Test {
protected:
    TwoItemMergeIndicatAnimationTest() {
        sound.Start();
        nudge._amount = 0.2f;
        nudge._speed = 2.0f;  // 0.5 s a nudge, then 2 s of rest
        nudge._curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        first.transform().SetPosition({0, 0, 0});
        second.transform().SetPosition({1, 0, 0});
    }
    int HintSounds() const {
        int count = 0;
        std::string file = sound_test::SoundSession::FileOf("event:/SFX/MergeIndication");
        // The session may have played other sounds, so calls are matched by the file that the hint
        // event maps to.
        for (const engine::AudioCall& call : sound.backend->CallsOf(engine::AudioCall::Kind::Play))
            if (sound.backend->FileOf(call.sound) == file) ++count;
        return count;
    }

    // Has to stay the first member: the initializers below create game objects, and members are
    // constructed in order of declaration and destroyed in reverse.
    sound_test::SoundSession sound;
    TwoItemMergeIndicatAnimation& nudge =
        engine::GameObject::Create("Hint").AddComponent<TwoItemMergeIndicatAnimation>();
    engine::GameObject& first = engine::GameObject::Create("First");
    engine::GameObject& second = engine::GameObject::Create("Second");
};

TEST_F(TwoItemMergeIndicatAnimationTest, NudgesTowardEachOtherWithOneSoundPerCycleAndStopPutsThemBack) {
    nudge.PlayIndication(first.transform(), second.transform());
    EXPECT_EQ(HintSounds(), 1);
    sound.engine().Advance(0.5);
    EXPECT_NEAR(first.transform().position().x, 0.2f, 0.01f);
    EXPECT_NEAR(second.transform().position().x, 0.8f, 0.01f);
    // A cycle is 0.5 + 2 = 2.5 s. This step reaches 2.6 s, just into the second cycle, and the
    // next one reaches 5.1 s, just into the third.
    sound.engine().Advance(2.1);  // the rest, then the next cycle
    EXPECT_EQ(HintSounds(), 2);
    sound.engine().Advance(2.5);
    EXPECT_EQ(HintSounds(), 3);
    // The third nudge is under way, so the items are off their places; they have to be back at
    // once, without another frame.
    nudge.StopIndication();
    EXPECT_FLOAT_EQ(first.transform().position().x, 0.0f);
    EXPECT_FLOAT_EQ(second.transform().position().x, 1.0f);
    // Longer than a full cycle, so a hint still running would have sounded again.
    sound.engine().Advance(3.0);
    EXPECT_EQ(HintSounds(), 3);
}

TEST_F(TwoItemMergeIndicatAnimationTest, StoppingAfterTheItemsMergedAwayRaisesNothing) {
    nudge.PlayIndication(first.transform(), second.transform());
    engine::DestroyImmediate(first);
    engine::DestroyImmediate(second);
    // Lets the running nudge meet the destroyed items before it is stopped.
    sound.engine().Advance(0.2);
    EXPECT_NO_THROW(nudge.StopIndication());
}

TEST_F(TwoItemMergeIndicatAnimationTest, ABlinkIgnoresASecondItemAndStopRestoresTheFirst) {
    ItemBlinkAnimation& blink = nudge.gameObject().AddComponent<ItemBlinkAnimation>();
    auto data = std::make_shared<ItemAnimationDataSO>();
    data->rotationCurve = engine::AnimationCurve::Constant(0, 1, 3);
    blink._itemAnimationDataSO = data;
    // A scale other than the default 1 shows that stopping restores what the item had, not a fixed
    // value.
    first.transform().SetLocalScale({0.5f, 0.5f, 1});
    blink.PlayItemBlinkAnimation(first.transform());
    blink.PlayItemBlinkAnimation(second.transform());
    sound.engine().Advance(0.4);  // zoomed, now turning
    EXPECT_GT(first.transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(second.transform().localScale().x, 1.0f);
    blink.StopItemBlinkAnimation();
    EXPECT_FALSE(blink.IsRunning());
    EXPECT_FLOAT_EQ(first.transform().localScale().x, 0.5f);
    EXPECT_NEAR(first.transform().localEulerAngles().z, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace game
