/*
 * Checks the scalar helpers: clamping and blending, stepping towards a target, wrapping of values
 * and angles, and rounding. Angles are in degrees, and the angle helpers take the shorter way
 * round without wrapping their result back into one turn.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathfTest, ClampLerpAndInverseLerp) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-1.5f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Clamp01(1.2f), 1.0f);
    EXPECT_FLOAT_EQ(Lerp(2, 4, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Lerp(2, 4, 3), 4.0f);
    EXPECT_FLOAT_EQ(LerpUnclamped(2, 4, 3), 8.0f);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 3.5f), 0.75f);
    // A reversed range works too: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(InverseLerp(4, 2, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(InverseLerp(2, 4, 9), 1.0f);
    EXPECT_FLOAT_EQ(InverseLerp(3, 3, 3), 0.0f);  // empty range
}

TEST(MathfTest, MoveTowardsStopsAtTarget) {
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0, -10, 3), -3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(9, 10, 3), 10.0f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350, 10, 5), 355.0f);  // the short way round
}

TEST(MathfTest, ApproximatelyScalesWithMagnitude) {
    EXPECT_TRUE(Approximately(0.1f + 0.2f, 0.3f));
    // The gap of 0.5 is only 5e-7 of a million, while the next line's 1e-5 is twenty times larger
    // relative to its 1.
    EXPECT_TRUE(Approximately(1000000.0f, 1000000.5f));
    EXPECT_FALSE(Approximately(1.0f, 1.00001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-30f));  // near zero only rounding noise is equal
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
}

TEST(MathfTest, RepeatPingPongAndAngles) {
    struct Case {
        float in, repeat3, pingPong2;
    } cases[] = {
        {0.5f, 0.5f, 0.5f}, {3.5f, 0.5f, 0.5f}, {-0.5f, 2.5f, 0.5f}, {2.5f, 2.5f, 1.5f}, {5.0f, 2.0f, 1.0f},
    };
    // Repeat wraps -0.5 up to 2.5, never below zero. PingPong with length 2 has a period of 4, so
    // 2.5 is on the way back at 4 - 2.5 = 1.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_FLOAT_EQ(Repeat(c.in, 3), c.repeat3);
        EXPECT_FLOAT_EQ(PingPong(c.in, 2), c.pingPong2);
    }
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20.0f);
    // 540 is one turn plus 180; exactly half a turn comes out positive.
    EXPECT_FLOAT_EQ(DeltaAngle(0, 540), 180.0f);
    // Half of the 20 degree gap is added to 350, and the 360 is left as it is rather than turned
    // into 0.
    EXPECT_FLOAT_EQ(LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(SmoothStep(0, 10, 2), 10.0f);
    // Zero counts as positive, so Sign does not return 0 for it.
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.1f), -1.0f);
}

// A half goes to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2.
TEST(MathfTest, RoundingHalvesGoToEven) {
    struct Case {
        float in;
        int round, floor, ceil;
    } cases[] = {
        {2.5f, 2, 2, 3}, {3.5f, 4, 3, 4},    {-2.5f, -2, -3, -2},
        {2.4f, 2, 2, 3}, {-0.6f, -1, -1, 0}, {7.0f, 7, 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(RoundToInt(c.in), c.round);
        EXPECT_EQ(FloorToInt(c.in), c.floor);
        EXPECT_EQ(CeilToInt(c.in), c.ceil);
    }
}

}  // namespace
}  // namespace engine
