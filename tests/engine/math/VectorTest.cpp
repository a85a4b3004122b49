/*
 * Checks Vector2 and Vector3 arithmetic, conversions, lengths, angles and interpolation against
 * small results that can be worked out by hand.
 */
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(VectorTest, ArithmeticAndConversions) {
    Vector3 a{1, 2, 3};
    EXPECT_EQ(a + Vector3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(-a * 2.0f, Vector3(-2, -4, -6));
    EXPECT_EQ(a / 2.0f, Vector3(0.5f, 1, 1.5f));
    EXPECT_EQ(Vector3(Vector2{4, 5}), Vector3(4, 5, 0));
    EXPECT_EQ(a.xy(), Vector2(1, 2));
    EXPECT_EQ(Vector3::Scale(a, {2, 0, -1}), Vector3(2, 0, -3));
    // Operand order matters: swapping the two would give the opposite of Right.
    EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
    // 1*4 + 2*(-5) + 3*6 = 12.
    EXPECT_FLOAT_EQ(Vector3::Dot(a, {4, -5, 6}), 12.0f);
    // Whatever tolerance the comparison has, a difference of 0.0001 in one component must still
    // count.
    EXPECT_NE(a, Vector3(1, 2, 3.0001f));
}

TEST(VectorTest, LengthsAndNormalising) {
    EXPECT_FLOAT_EQ(Vector2(3, 4).Magnitude(), 5.0f);
    EXPECT_FLOAT_EQ(Vector3(1, 2, 2).SqrMagnitude(), 9.0f);
    EXPECT_FLOAT_EQ(Vector3(0, 0, 7).Normalized().z, 1.0f);
    EXPECT_EQ(Vector3(1e-7f, 0, 0).Normalized(), Vector3::Zero());  // too short for a direction
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, 3}), 90.0f);
    // The sign tells the turning direction: from +x towards -y is negative, where Angle would give
    // 90.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -3}), -90.0f);
}

TEST(VectorTest, InterpolationAndMoveTowards) {
    Vector2 a{0, 0}, b{10, 20};
    EXPECT_EQ(Vector2::Lerp(a, b, 0.5f), Vector2(5, 10));
    // Lerp clamps the factor, so 2 acts as 1; LerpUnclamped runs on past b.
    EXPECT_EQ(Vector2::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(Vector2::LerpUnclamped(a, b, 2.0f), Vector2(20, 40));
    // The Vector2 arguments convert to Vector3 with z = 0.
    EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), Vector3::Zero());
    Vector3 moved = Vector3::MoveTowards({0, 0, 0}, {0, 10, 0}, 3);
    EXPECT_EQ(moved, Vector3(0, 3, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 10, 0}, 30), Vector3(0, 10, 0));  // never overshoots
    // The distance here is zero, so there is no direction to divide out.
    EXPECT_EQ(Vector2::MoveTowards(b, b, 1), b);
}

}  // namespace
}  // namespace engine
