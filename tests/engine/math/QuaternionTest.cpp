/*
 * Checks rotations built from Euler angles, axes and directions by applying them to vectors or
 * comparing them with rotations made another way. Angles are in degrees, and a product applies its
 * right-hand factor first. One rotation can be written as several Euler triples and as two
 * quaternions of opposite sign, so many checks compare what a rotation does rather than its
 * numbers.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(QuaternionTest, RotatesVectorsAboutEachAxis) {
    struct Case {
        Quaternion rotation;
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {Quaternion::Euler(0, 0, 90), Vector3::Right(), Vector3::Up()},  // 2D turn is counter-clockwise
        {Quaternion::Euler(0, 90, 0), Vector3::Forward(), Vector3::Right()},
        {Quaternion::Euler(90, 0, 0), Vector3::Forward(), Vector3::Down()},
        {Quaternion::AngleAxis(180, {0, 0, 5}), {1, 2, 3}, {-1, -2, 3}},  // axis length does not matter
        {Quaternion::Identity(), {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(c.rotation * c.in, c.out);
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    Quaternion combined = Quaternion::Euler(30, 40, 50);
    // Read from right to left: z first, then x, then y. Swapping factors would give another
    // rotation, since turns about different axes do not commute.
    Quaternion stepwise =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
    EXPECT_TRUE(Quaternion::Approximately(combined, stepwise));
    // Right -> z turns it to (cos50, sin50, 0) -> then x, then y.
    Vector3 v = Quaternion::Euler(0, 0, 50) * Vector3::Right();
    v = Quaternion::Euler(30, 0, 0) * v;
    v = Quaternion::Euler(0, 40, 0) * v;
    ExpectNear(combined * Vector3::Right(), v);
}

TEST(QuaternionTest, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},      {{10, 20, 30}, {10, 20, 30}},  {{0, 0, -90}, {0, 0, 270}},
        {{-45, 0, 0}, {315, 0, 0}},  {{0, 370, 0}, {0, 10, 0}},     {{80, 200, 310}, {80, 200, 310}},
        {{0, 0, 180}, {0, 0, 180}},  {{90, 30, 0}, {90, 30, 0}},     // straight down: z folds into y
        {{90, 30, 20}, {90, 10, 0}},                                 // y - z when pitched +90
        {{270, 0, 0}, {270, 0, 0}},  {{120, 0, 0}, {60, 180, 180}},  // same rotation, the other way of
                                                                     // writing it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        // Each angle must fall in the half-open range, so a full turn has to read as 0 and not
        // 360.
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // The tolerance is wide because, near a pitch of 90 degrees, a tiny rounding error in the
        // quaternion becomes a much larger error in the angle.
        ExpectNear(e, c.out, 2e-2f);
        // The triple may differ from the input, as {120, 0, 0} becomes {60, 180, 180}, but it must
        // rebuild the same rotation.
        EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(e), Quaternion::Euler(c.in), 1e-2f));
    }
}

TEST(QuaternionTest, InverseUndoesAndAngleMeasures) {
    Quaternion q = Quaternion::Euler(12, 34, 56);
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
    EXPECT_TRUE(Quaternion::Inverse(q) * q == Quaternion::Identity());
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 30)), 30.0f, 1e-4f);
    // Angle reports the shorter way, so a 350 degree turn is 10 degrees from no turn.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 350)), 10.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(q, q), 0.0f, 1e-3f);
    // Flipping all four signs gives the same rotation. Approximately treats the two as equal,
    // while == compares the components and does not.
    Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(Quaternion::Approximately(q, negated));
    EXPECT_FALSE(q == negated);
}

TEST(QuaternionTest, BlendsTakeTheShortWayAndClamp) {
    Quaternion a = Quaternion::Euler(0, 0, 10);
    Quaternion b = Quaternion::Euler(0, 0, 350);  // 20 degrees away, not 340
    // Half-way from 10 to -10 is 0; blending the long way would end at 180.
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().z, 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).EulerAngles().z, 0.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Slerp(a, b, 2.0f), b));
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Lerp(a, b, -1.0f), a));
    // As (z, w) this is (0.7071, 0.7071). LerpUnclamped at t = 2 therefore gives 2c minus identity
    // = (1.4142, 0.4142), a half angle of 73.68 degrees and so a turn of 147.35.
    Quaternion c = Quaternion::Euler(0, 0, 90);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::Identity(), c, 0.25f).EulerAngles().z, 22.5f, 1e-3f);
    // Slerp moves at constant speed, so running past the end stays proportional: 1.5 * 90 = 135.
    EXPECT_NEAR(Quaternion::SlerpUnclamped(Quaternion::Identity(), c, 1.5f).EulerAngles().z, 135.0f, 1e-2f);
    // Straight-line blend, then normalised: t = 2 runs past c, though not at constant speed.
    EXPECT_NEAR(Quaternion::LerpUnclamped(Quaternion::Identity(), c, 2.0f).EulerAngles().z, 147.35f, 1e-2f);
    EXPECT_NEAR(Quaternion::RotateTowards(Quaternion::Identity(), c, 30).EulerAngles().z, 30.0f, 1e-3f);
    // A step larger than the remaining 90 degrees stops at the target instead of overshooting.
    EXPECT_TRUE(Quaternion::RotateTowards(Quaternion::Identity(), c, 200) == c);
}

TEST(QuaternionTest, LookRotationPointsForwardWithUpKept) {
    Vector3 forwards[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}};
    for (Vector3 f : forwards) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y << "," << f.z);
        Quaternion q = Quaternion::LookRotation(f);
        ExpectNear(q * Vector3::Forward(), f.Normalized());
        EXPECT_NEAR((q * Vector3::Right()).y, 0.0f, 1e-5f);  // no roll: right stays level
        EXPECT_GT((q * Vector3::Up()).y, 0.0f);
    }
    // Looking straight up is parallel to the up direction, so their cross product gives no right
    // axis and a fallback is needed. Only the forward direction is checked, as roll has no natural
    // answer here.
    ExpectNear(Quaternion::LookRotation(Vector3::Up()) * Vector3::Forward(), Vector3::Up());
    // A zero vector has no direction to look in, and the result is then no rotation.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::Zero()) == Quaternion::Identity());
    // Only directions count: the target has length 2, yet the turned vector keeps length 1.
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {0, 0, -2}) * Vector3::Right(), Vector3::Back());
    // Opposite vectors have a zero cross product, so the half turn needs some perpendicular axis
    // chosen for it.
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3::Right(), Vector3::Left());
}

}  // namespace
}  // namespace engine
