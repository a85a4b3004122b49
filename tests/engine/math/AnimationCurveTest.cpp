/*
 * Checks evaluation of keyframed curves, both between keys and beyond the end ones, and the
 * editing of their key lists. Keys are put in time order whatever order they arrive in, and
 * evaluation relies on that order to find the segment around a time.
 */
#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurveTest, HermiteSegmentUsesTangentsScaledBySpan) {
    // Over a span of 2 with slopes 1 and -1, the midpoint rises by span * (m0 - m1) / 8 = 0.5.
    AnimationCurve curve({Keyframe(0, 0, 0, 1), Keyframe(2, 0, -1, 0)});
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.5f);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 10);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 5.0f);
    // Between flat ends the shape is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625, times
    // the rise of 10.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 1.5625f);  // flat start: smooth-step shape
    AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(2.5f), 5.0f);
}

TEST(AnimationCurveTest, HoldsEndKeysOutsideTheirRange) {
    AnimationCurve curve({Keyframe(1, 3, 5, 5), Keyframe(0.5f, -1, 2, 2)});  // unsorted on purpose
    EXPECT_FLOAT_EQ(curve.Evaluate(-10.0f), -1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), -1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7.0f), 3.0f);  // steep tangents do not extrapolate
}

TEST(AnimationCurveTest, DegenerateCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(0.5f, 4)}).Evaluate(-3), 4.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(0.5f, 4)}).Evaluate(3), 4.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 7).Evaluate(0.4f), 7.0f);
    // An infinite tangent marks a stepped segment: the left key's value holds until the next key.
    // It needs a case of its own, since infinity in the Hermite sum would give no finite result.
    float step = std::numeric_limits<float>::infinity();
    AnimationCurve stepped({Keyframe(0, 1, 0, step), Keyframe(1, 2, step, 0)});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 1.0f);
}

TEST(AnimationCurveTest, AddAndRemoveKeysKeepTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    // AddKey returns the index where the key landed, here between the two ends, or -1 when it was
    // refused; a refused key leaves the old value in place.
    EXPECT_EQ(curve.AddKey(0.5f, 2.0f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 3.0f), -1);  // a key already sits there
    EXPECT_EQ(curve.Length(), 3);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
    curve.RemoveKey(1);
    // An index past the end is ignored, so only the first removal shortens the curve.
    curve.RemoveKey(9);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_FLOAT_EQ(curve[1].time, 1.0f);
}

}  // namespace
}  // namespace engine
