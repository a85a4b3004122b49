/*
 * Steps effects that last several frames and checks when they end, what they write on the way and
 * what they leave behind. Play's callback records the number of ends and the frame of the latest
 * one. That frame is right only if the test advances through Frames, which keeps the fixture's
 * counter in step with the world. The spline and custom animation tests extend the same fixture
 * with a template to copy and a path to follow.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/CustomAnimatorFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/DelayCoroutineFXEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialColorPropertyFx.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/MaterialFloatPropertyCoroutineFX.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ScaleCoroutineItemFx.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalker.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalkerCoroutineFxEffect.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

// Counts the frames in which a watched renderer's opacity changed.
class OpacityWatch final : public engine::Behaviour {
public:
    // A weak handle, so the watch stops counting when the renderer is gone instead of reading a
    // destroyed object.
    engine::Weak<engine::SpriteRenderer> renderer;
    int writes = 0;

protected:
    // Compares once per frame: several writes within one frame count as one, and writing an
    // unchanged value is not counted.
    void LateUpdate() override {
        engine::SpriteRenderer* watched = renderer.Get();
        if (watched == nullptr) return;
        float now = watched->materials.PropertyBlock().GetFloat("_mainOpacity");
        if (now != last_) ++writes;
        last_ = now;
    }

private:
    // Lies outside the values the fade writes, so the first value seen counts as a change even
    // when it is 0.
    float last_ = -1.0f;
};

class TimedEffectsTest : public EngineWorldTest {
protected:
    CoroutineRunner& runner = Spawn<CoroutineRunner>("CoroutineRunner");
    Item& item = Spawn<Item>("Sofa");
    engine::SpriteRenderer& renderer = item.gameObject().AddComponent<engine::SpriteRenderer>();
    int ends = 0;
    int endFrame = -1;
    int frame = 0;

    void Play(ItemFxEffectBase& effect) {
        effect.PlayEffect([this] {
            ++ends;
            endFrame = frame + 1;  // the frame being run
        });
    }
    // The counter rises after the frame has run, so a callback in the very first step still sees 0
    // and records 1.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames(1);
            ++frame;
        }
    }
    // Each call adds another component to the item, so a test that plays the fade twice keeps the
    // reference instead of calling this again.
    MaterialFloatPropertyCoroutineFX& Fade() {
        auto& fade = item.gameObject().AddComponent<MaterialFloatPropertyCoroutineFX>();
        fade.materialProperty.resize(1);
        fade.materialProperty[0].shaderPropertyId = LumaroId("_mainOpacity");
        fade.transparencyCurve = engine::AnimationCurve::Linear(0, 0, 2, 2);  // t itself, past 1 too
        fade.time = 0.5f;
        fade.Set(&renderer);
        return fade;
    }
};

TEST_F(TimedEffectsTest, AHalfSecondFloatWritesAboutThirtyOneValuesAndEndsAboutThirtyTwoFramesOn) {
    OpacityWatch& watch = Spawn<OpacityWatch>("Watch");
    watch.renderer = &renderer;
    Play(Fade());
    EXPECT_EQ(ends, 0);
    Frames(40);
    EXPECT_EQ(ends, 1);
    // Half a second at 60 frames a second is 30 steps, or about 31 values with both ends included.
    // The tolerance of one covers rounding in the summed time.
    EXPECT_NEAR(watch.writes, 31, 1);
    EXPECT_NEAR(endFrame, 32, 1);
    EXPECT_GT(renderer.materials.PropertyBlock().GetFloat("_mainOpacity"), 1.0f);  // just past the end
}

TEST_F(TimedEffectsTest, RunsOnWhenItsItemIsSwitchedOffAndQuietlyStopsWhenItIsDestroyed) {
    MaterialFloatPropertyCoroutineFX& fade = Fade();
    Play(fade);
    // 15 frames are about half the fade. With the 25 run while the item is off this makes 40,
    // enough to pass the end near frame 32.
    Frames(15);
    item.gameObject().SetActive(false);
    Frames(25);
    EXPECT_EQ(ends, 1);

    item.gameObject().SetActive(true);
    Play(fade);
    Frames(10);
    // Destroyed 10 frames into the second play. The 40 frames that follow would be enough to
    // finish it, so an unchanged count proves that the callback was dropped.
    engine::Destroy(item.gameObject());
    Frames(40);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimedEffectsTest, AScalePulsePeaksAndEndsAfterItsTimePlusTwoFrames) {
    engine::GameObject& target = engine::GameObject::Create("Cushion");
    auto& pulse = item.gameObject().AddComponent<ScaleCoroutineItemFx>();
    pulse.targetObject = &target;
    // Rises from 1 to 1.2 at half the time and returns to 1, so the peak and the final scale can
    // be told apart.
    pulse.scaleCurve = engine::AnimationCurve({{0, 1}, {0.5f, 1.2f}, {1, 1}});
    pulse.scaleMultiplier = 1;
    pulse.time = 0.4f;
    Play(pulse);
    float peak = 0;
    // Runs one frame at a time because the peak has to be caught on the way. The limit of 60 stops
    // the loop if the effect never ends; endFrame then stays at -1 and the last check fails.
    while (ends == 0 && frame < 60) {
        Frames(1);
        peak = std::max(peak, target.transform().localScale().x);
    }
    EXPECT_NEAR(peak, 1.2f, 0.01f);
    EXPECT_NEAR(target.transform().localScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(endFrame, 24 + 2, 1);  // 0.4 s at 60 frames a second, and two
}

TEST_F(TimedEffectsTest, AZeroDelayEndsOnTheNextFrame) {
    auto& delay = item.gameObject().AddComponent<DelayCoroutineFXEffect>();
    // The delay keeps its default time. Even so the end must not come inside Play, which the count
    // of 0 checks before a frame is run.
    Play(delay);
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimedEffectsTest, AColourWithAFlatCurveIsTheTargetFromThePlayOn) {
    auto& paint = item.gameObject().AddComponent<MaterialColorPropertyFx>();
    paint.materialProperty.shaderPropertyId = LumaroId("_Color");
    paint.materialProperty.propertyValue = engine::Color32(200, 40, 40, 255);
    // A curve that is 1 throughout gives the full target colour at once, so the value can be
    // checked before the first frame as well as after the end.
    paint.transparencyCurve = engine::AnimationCurve::Constant(0, 1, 1);
    paint.time = 0.2f;
    paint.Set(&renderer);
    Play(paint);
    EXPECT_EQ(paint.materialProperty.CurrentValue(), engine::Color32(200, 40, 40, 255));
    Frames(30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(paint.materialProperty.CurrentValue(), engine::Color32(200, 40, 40, 255));
}

class SplineWalkersTest : public TimedEffectsTest {
protected:
    SplineWalkersTest() {
        // Four evenly spaced control points on one line make the cubic curve linear: x = 3t.
        // Positions in the tests below can therefore be worked out from elapsed time alone.
        spline.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
        bird = std::make_shared<engine::Template>(engine::Template{"Bird", [](engine::GameObject&) {}});
    }
    BezierSpline& spline = Spawn<BezierSpline>("Path");
    std::shared_ptr<engine::Template> bird;

    // A template, since both walker types have the same three fields to fill.
    template <class Walker>
    Walker& MakeWalker() {
        auto& walker = item.gameObject().AddComponent<Walker>();
        walker.objectToAnimate = bird;
        walker.spline = &spline;
        walker.duration = 0.5f;
        return walker;
    }
};

TEST_F(SplineWalkersTest, ASecondPlayDuringAWalkEndsAtOnceAndALaterPlayWalksAgain) {
    auto& walker = MakeWalker<SplineWalker>();
    Play(walker);
    Frames(10);
    ASSERT_NE(walker.obj.Get(), nullptr);
    float x = walker.obj.Get()->transform().position().x;
    // 10 of about 30 frames give t near 1/3 and x near 1, so 0.5 leaves room for a late start.
    EXPECT_GT(x, 0.5f);
    Play(walker);
    EXPECT_EQ(ends, 1);  // the second, at once
    // The walk begun first was not restarted or cancelled by the second play, and its own end
    // brings the count to 2.
    Frames(30);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(walker.obj.Get(), nullptr);
    Play(walker);
    Frames(1);
    EXPECT_NE(walker.obj.Get(), nullptr);
}

TEST_F(SplineWalkersTest, AReverseWalkGoesFromTheEndToTheStart) {
    auto& walker = MakeWalker<SplineWalkerCoroutineFxEffect>();
    walker.isReverseAnimatation = true;
    Play(walker);
    Frames(3);
    ASSERT_NE(walker.obj.Get(), nullptr);
    // Three frames are a tenth of the walk, so going backwards x is about 3 * 0.9 = 2.7.
    EXPECT_GT(walker.obj.Get()->transform().position().x, 2.5f);
    Frames(30);
    EXPECT_EQ(ends, 1);
}

TEST_F(SplineWalkersTest, ACustomAnimationOfTwoKeysEndsAfterItsFirstKeyAndTakesItsCopyAway) {
    // Replaces the fixture's bare template before the effect receives it, because this effect
    // needs a copy that carries a CustomAnimator. The function runs on the copy being made, so the
    // keys refer to that copy's own transform.
    bird = std::make_shared<engine::Template>(engine::Template{
        "Bird", [](engine::GameObject& made) {
            CustomAnimator& keys = made.AddComponent<CustomAnimator>();
            keys.objTransform = &made;
            keys.animationKeys = {AnimationKeyData({0, 0, 0}, {1, 1, 1}, engine::Quaternion::Identity()),
                                  AnimationKeyData({0, 2, 0}, {1, 1, 1}, engine::Quaternion::Identity())};
        }});
    auto& fly = item.gameObject().AddComponent<CustomAnimatorFxEffect>();
    fly.objectToinstantiate = bird;
    fly.parent = &item.gameObject();
    Play(fly);
    ASSERT_NE(fly.obj.Get(), nullptr);
    // No duration is set here. 55 and 65 frames bracket 60, which is one second for the step
    // between the two keys.
    Frames(55);
    EXPECT_EQ(ends, 0);
    Frames(10);
    EXPECT_EQ(ends, 1);
    // One more frame is run before the copy is expected to be gone.
    Frames(1);
    EXPECT_EQ(fly.obj.Get(), nullptr);
}

}  // namespace
}  // namespace game
