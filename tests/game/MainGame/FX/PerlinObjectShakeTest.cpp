/*
 * Checks a component that swings a target object by noise, measured as the target's turn about z.
 * The fixture leaves the shaker inactive so that a test can choose the start mode and the kick
 * curve before enabling it. WidestSwing then runs the engine frame by frame and keeps the largest
 * angle, which the tests compare with the allowed range, or with zero when nothing should move.
 */
#include "game/MainGame/FX/PerlinObjectShake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/support/EngineWorld.h"

namespace game::testing {
namespace {

/// The signed z turn of a transform, in degrees within (-180, 180].
float Turn(const engine::Transform& transform) {
    // Euler angles can come back as 350 for a turn of -10, which would look like a huge swing; 350
    // - 360 gives -10 again, while 180 stays as it is.
    float z = transform.rotation().EulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

class PerlinObjectShakeTest : public EngineWorldTest {
protected:
    PerlinObjectShakeTest() {
        engine::GameObject& object = engine::GameObject::Create("Shaker");
        object.SetActive(false);
        shake = &object.AddComponent<PerlinObjectShake>();
        shake->target = &engine::GameObject::Create("Box", &object);
        shake->rotationRange = 20.0f;
        shake->floatSpeed = 3.0f;
    }
    /// The widest swing seen over the given time, in degrees.
    float WidestSwing(double seconds) {
        float widest = 0.0f;
        // Samples after each single frame, since one long advance would show just the final angle
        // and miss the peaks.
        for (double t = 0.0; t < seconds; t += engine_.step) {
            RunFrames(1);
            widest = std::max(widest, std::abs(Turn(shake->target.Get()->transform())));
        }
        return widest;
    }
    PerlinObjectShake* shake = nullptr;
};

TEST_F(PerlinObjectShakeTest, AnEnableShakesWithinTheRangeScaledByTheKickAndADisableStops) {
    shake->animateOnEnable = true;
    shake->kickCurve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);  // at most half the range
    shake->gameObject().SetActive(true);
    EXPECT_TRUE(shake->IsShaking());
    const float widest = WidestSwing(3.0);
    EXPECT_GT(widest, 0.5f);
    // The range of 20 degrees times the curve's highest value of 0.5 gives 10; the small extra
    // absorbs rounding in the conversion to Euler angles.
    EXPECT_LE(widest, 10.0f + 1e-3f);

    shake->gameObject().SetActive(false);
    EXPECT_FALSE(shake->IsShaking());
}

TEST_F(PerlinObjectShakeTest, WithoutAnimateOnEnableOnlyShakeStartsItAndSetTimeOnlyMovesTheNoise) {
    shake->gameObject().SetActive(true);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(WidestSwing(0.5), 0.0f);

    shake->SetTime();
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_GE(shake->_time, 0.0f);
    EXPECT_LE(shake->_time, 100.0f);

    shake->Shake();
    shake->Shake();  // a second start replaces the first
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_GT(WidestSwing(3.0), 0.5f);
}

}  // namespace
}  // namespace game::testing
