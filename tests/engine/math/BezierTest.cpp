/*
 * Checks quadratic and cubic Bezier points and their tangents against values worked out by hand.
 */
#include "engine/math/Bezier.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BezierTest, EndsAtFirstAndLastPoints) {
    Vector3 a{1, 2, 3}, b{4, -5, 6}, c{-7, 8, 9}, d{10, 11, -12};
    EXPECT_EQ(Bezier::Quadratic(a, b, c, 0.0f), a);
    EXPECT_EQ(Bezier::Quadratic(a, b, c, 1.0f), c);
    EXPECT_EQ(Bezier::Cubic(a, b, c, d, 0.0f), a);
    EXPECT_EQ(Bezier::Cubic(a, b, c, d, 1.0f), d);
}

TEST(BezierTest, MidpointsAndTangents) {
    Vector2 p0{0, 0}, p1{1, 2}, p2{2, 0};
    EXPECT_EQ(Bezier::Quadratic(p0, p1, p2, 0.5f), Vector2(1, 1));
    EXPECT_EQ(Bezier::QuadraticTangent(p0, p1, p2, 0.0f), Vector2(2, 4));  // towards the control point
    EXPECT_EQ(Bezier::QuadraticTangent(p0, p1, p2, 0.5f), Vector2(2, 0));  // level at the top
    Vector2 q0{0, 0}, q1{0, 1}, q2{1, 1}, q3{1, 0};
    // The weights at 0.5 are 1/8, 3/8, 3/8, 1/8, so x = 3/8 + 1/8 and y = 3/8 + 3/8.
    EXPECT_EQ(Bezier::Cubic(q0, q1, q2, q3, 0.5f), Vector2(0.5f, 0.75f));
    // At the end the tangent is 3 * (q3 - q2) = 3 * (0, -1); it is not normalised.
    EXPECT_EQ(Bezier::CubicTangent(q0, q1, q2, q3, 1.0f), Vector2(0, -3));
}

}  // namespace
}  // namespace engine
