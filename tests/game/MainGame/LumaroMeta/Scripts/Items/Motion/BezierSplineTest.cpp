/*
 * Samples and edits a BezierSpline made of cubic curves that share their end points, so n curves
 * take 3n + 1 control points. The points are local while sampling answers in world space; the
 * fixture puts the object at x = 10, so a result that skipped the transform would be off by 10.
 * The editing test compares the local points directly.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/BezierSpline.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/Bezier.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

void ExpectNear(engine::Vector3 a, engine::Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class BezierSplineTest : public EngineWorldTest {
protected:
    BezierSplineTest() { spline.transform().SetPosition({10, 0, 0}); }
    BezierSpline& spline = Spawn<BezierSpline>("Path");
};

TEST_F(BezierSplineTest, OneCurveIsSampledInWorldSpaceAndHoldsItsEndPastOne) {
    spline.points = {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}};
    EXPECT_EQ(spline.CurveCount(), 1);
    engine::Vector3 local =
        Bezier::GetPoint(spline.points[0], spline.points[1], spline.points[2], spline.points[3], 0.5f);
    ExpectNear(spline.GetPoint(0.5f), local + engine::Vector3(10, 0, 0));
    // Positions outside 0 to 1 are clamped: 1.7 gives the end, and -1 gives the start, which is
    // the local origin moved to (10, 0, 0).
    ExpectNear(spline.GetPoint(1.7f), spline.GetPoint(1.0f));
    ExpectNear(spline.GetPoint(-1.0f), {10, 0, 0});
}

TEST_F(BezierSplineTest, TwoCurvesShareTheRangeAndAStillCurveHasNoDirection) {
    spline.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}};
    EXPECT_EQ(spline.CurveCount(), 2);
    // Each curve takes half of the range. 0.25 is the middle of the first, local x 1.5, so world x
    // 11.5; 0.75 is the middle of the second, which climbs from y 0 to 3 at local x 3.
    ExpectNear(spline.GetPoint(0.25f), {11.5f, 0, 0});
    ExpectNear(spline.GetPoint(0.75f), {13, 1.5f, 0});
    ExpectNear(spline.GetDirection(0.75f), {0, 1, 0});

    spline.points = {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}, {1, 1, 0}};
    // With all four points equal the derivative is zero, and normalising it has to give the zero
    // vector, not NaN.
    ExpectNear(spline.GetDirection(0.5f), {0, 0, 0});
}

TEST_F(BezierSplineTest, MovingAnEndCarriesItsHandlesAndAMirroredJointKeepsThemOpposite) {
    spline.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 0}, {5, 0, 0}, {6, 0, 0}};
    spline.modes = {BezierControlPointMode::Free, BezierControlPointMode::Free, BezierControlPointMode::Free};
    // The joint moves by (0, 1, 0) and both handles take the same shift, even in Free mode.
    spline.SetControlPoint(3, {3, 1, 0});
    ExpectNear(spline.points[2], {2, 1, 0});
    ExpectNear(spline.points[4], {4, 2, 0});

    // The mirror is 2 * (3, 1, 0) - (2, 1, 0) = (4, 1, 0), replacing the (4, 2, 0) left by the
    // move.
    spline.SetControlPointMode(3, BezierControlPointMode::Mirrored);
    // Point 4 is re-placed as point 2's mirror about point 3.
    ExpectNear(spline.points[4], {4, 1, 0});
    // Modes belong to joints, not to single points: 7 points have 3 modes, and handle 4 answers
    // with the mode set through joint 3.
    EXPECT_EQ(spline.GetControlPointMode(4), BezierControlPointMode::Mirrored);

    spline.AddCurve();
    EXPECT_EQ(spline.ControlPointCount(), 10);
    EXPECT_EQ(spline.modes.size(), 4u);
    ExpectNear(spline.points[9], {9, 0, 0});
}

}  // namespace
}  // namespace game
