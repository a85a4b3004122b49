/*
 * Runs the curve-driven rotators, scalers and fader against simulated time and reads the resulting
 * angle, scale or alpha at chosen moments. Each test builds one object, sets the component's
 * public fields, starts it where it doesn't run by itself, and then advances the clock to points
 * inside a sweep, inside a pause or past the end. Since the advances add up, the readings within a
 * test depend on the ones before them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/Curves/AlphaWithCurve.h"
#include "game/MainGame/FX/Curves/CoreGame/FX/ScaleWithCurve.h"
#include "game/MainGame/FX/Curves/CoreGame/ScaleWithCurve.h"
#include "game/MainGame/FX/Curves/MergeGame/Rotator.h"
#include "game/MainGame/FX/Curves/RotateCurve.h"
#include "game/MainGame/FX/Curves/RotationWithCurve.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using CurveAnimatorsTest = EngineWorldTest;

// Folds a z angle above -360 into the range from 0 up to 360, so -90 reads as 270 and a full turn
// reads as 0.
float AngleZ(const engine::GameObject& object) {
    float z = object.transform().eulerAngles().z;
    return std::fmod(z + 360.0f, 360.0f);
}

TEST_F(CurveAnimatorsTest, RotatorTurnsAHundredDegreesASecondByDefault) {
    engine::GameObject& ray = engine::GameObject::Create("Rays");
    ray.AddComponent<MergeGame::Rotator>();
    Advance(0.5);
    // At 100 degrees a second, the tolerance of 2 degrees allows for 0.02 s of turning.
    EXPECT_NEAR(AngleZ(ray), 50.0f, 2.0f);
}

TEST_F(CurveAnimatorsTest, TheSandGlassMakesAHalfTurnPausesAndTurnsOnFromWhereItStopped) {
    engine::GameObject& glass = engine::GameObject::Create("SandGlass");
    glass.AddComponent<engine::RectTransform>();
    glass.transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    RotationWithCurve& flip = glass.AddComponent<RotationWithCurve>();  // enabling stands it upright
    Advance(0.4);
    float midway = AngleZ(glass);
    EXPECT_GT(midway, 20.0f);
    EXPECT_LT(midway, 160.0f);
    // 0.4 + 0.45 = 0.85 s lies after the first half turn, and the reading that follows at 0.98 s
    // must still find the glass at rest.
    Advance(0.45);
    EXPECT_NEAR(AngleZ(glass), 180.0f, 0.5f);
    Advance(0.13);  // inside the 0.2 s pause
    EXPECT_NEAR(AngleZ(glass), 180.0f, 0.5f);
    // This reaches 1.83 s. A turn that began again from 0 would end at 180, so a reading of 0
    // shows that it went on from 180 to 360.
    Advance(0.85);
    EXPECT_NEAR(AngleZ(glass), 0.0f, 0.5f) << "a second half turn";
    (void)flip;
}

TEST_F(CurveAnimatorsTest, RotateCurveRunsItsSweepsThenSnapsBackAndPauses) {
    engine::GameObject& bell = engine::GameObject::Create("Bell");
    RotateCurve& swing = bell.AddComponent<RotateCurve>();
    swing.startAngle = 0;
    swing.endAngle = 30;
    swing.rotationCount = 3;
    swing.time = 0.5f;
    swing.interval = 1.0f;
    RunFrames(1);
    swing.StartAnimation();
    // Two sweeps of 0.5 s are over at 1.0 s, so this is 0.2 s into the third. The next advance
    // reaches 1.6 s, just past the 1.5 s that three sweeps take.
    Advance(1.2);  // inside the third sweep
    EXPECT_GT(AngleZ(bell), 5.0f);
    Advance(0.4);  // the cycle is over: back at the start, pausing
    EXPECT_NEAR(AngleZ(bell), 0.0f, 0.5f);
    Advance(0.5);
    EXPECT_NEAR(AngleZ(bell), 0.0f, 0.5f) << "not looping: no second cycle";
}

TEST_F(CurveAnimatorsTest, ScalersCallBackAtTheirOwnMomentsAndALoopNeverCallsBack) {
    struct Case {
        bool fx;
        bool looping;
        double calledBy;  // seconds after the start; < 0: never
    };
    // One-second sweeps with a half-second pause.
    const Case cases[] = {{false, false, 1.5}, {false, true, -1.0}, {true, false, 1.0}};
    // The CoreGame scaler calls back after sweep and pause, 1.0 + 0.5 = 1.5 s, the FX one as soon
    // as its sweep ends, at 1.0 s. The 3.5 s watched below cover two full cycles of the looping
    // case, so a callback at either moment would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fx ? "FX" : "CoreGame") + (c.looping ? " looping" : ""));
        engine::GameObject& button = engine::GameObject::Create("Button");
        double start = engine::Time::TimeSinceStart();
        // Stays negative until the callback runs, which is how the looping case tells that it did
        // not.
        double called = -1.0;
        auto callback = [&] { called = engine::Time::TimeSinceStart() - start; };
        if (c.fx) {
            auto& scaler = button.AddComponent<CoreGame::FX::ScaleWithCurve>();
            scaler.scaleCurveX = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
            scaler.interval = 0.5f;
            scaler.isLooping = c.looping;
            scaler.StartAnimation(callback);
        } else {
            auto& scaler = button.AddComponent<CoreGame::ScaleWithCurve>();
            scaler.scaleCurveX = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f);
            scaler.interval = 0.5f;
            scaler.isLooping = c.looping;
            scaler.StartAnimation(callback);
        }
        Advance(0.5);
        EXPECT_NEAR(button.transform().localScale().x, 1.5f, 0.05f);
        Advance(3.0);
        if (c.calledBy < 0) {
            EXPECT_LT(called, 0.0);
        } else {
            EXPECT_NEAR(called, c.calledBy, 0.05);
        }
        // Takes the scaler away before called and start go out of scope, since the callback refers
        // to both.
        engine::DestroyImmediate(button);
    }
}

TEST_F(CurveAnimatorsTest, TheEffectsScalerResetsTheScaleWhenSwitchedOffAndTheFaderTheAlpha) {
    engine::GameObject& badge = engine::GameObject::Create("Badge");
    auto& scaler = badge.AddComponent<CoreGame::FX::ScaleWithCurve>();
    scaler.scaleCurveX = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    scaler.scaleCurveY = engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f);
    engine::Image& image = badge.AddComponent<engine::Image>();
    AlphaWithCurve& fade = badge.AddComponent<AlphaWithCurve>();
    fade.alphaCurve = engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    fade.isLooping = true;
    RunFrames(1);
    scaler.StartAnimation({});
    fade.StartAnimation();
    Advance(0.5);
    EXPECT_NEAR(badge.transform().localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
    // Scale and alpha both stand near 0.5 here, away from their rest value, so the readings of 1
    // below show a reset and not a leftover.
    badge.SetActive(false);
    EXPECT_FLOAT_EQ(badge.transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
}

}  // namespace
}  // namespace game
