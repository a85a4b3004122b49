/*
 * Traces items as they move on the board: a drop that arcs past its target and settles back, a
 * slide, and the return from a wrong drop. The fixture uses straight curves, so positions can be
 * worked out by hand and compared frame by frame. During a drop the item hangs under a separate
 * parent, and on landing it goes back under the items factory, starts to wobble and runs its
 * action. The tests also set out what happens to the action when the item is destroyed on the way.
 */
#include "game/MainGame/FX/ItemInAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/world/BoxCollider2D.h"
#include "game/MainGame/FX/ItemSlideAnimation.h"
#include "game/MainGame/FX/WobbleAnimation.h"
#include "game/MainGame/Handler/ItemsFactory.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::Vector3;

// The tolerance applies to each axis by itself, not to the distance between the points.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Straight curves: progress equals phase time, scales hold at 1.
class ItemInAnimationTest : public EngineWorldTest {
protected:
    ItemInAnimationTest() {
        flight._x_Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        flight._y_Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        flight._scaleCurve = engine::AnimationCurve::Constant(0, 1, 1);
        flight._scaleCurve2 = engine::AnimationCurve::Constant(0, 1, 1);
        flight._itemDropspeed = 0.5f;
        flight._wrongDropspeed = 4.0f;
        flight._parentTransform = &flying;
        wobble._wabbleCurve = engine::AnimationCurve::Constant(0, 1, 1);
        wobble._wabbleCurve2 = engine::AnimationCurve::Constant(0, 1, 1);
        // The flight starts its closing wobble through this reference, so the tests can ask the
        // same component whether the item is wobbling.
        flight.WobbleAnimation = &wobble;
        item.AddComponent<engine::BoxCollider2D>();
    }

    // Members are initialised in the order they are declared, and two depend on earlier ones:
    // wobble is added to the object of flight, and item is created as a child of factory.
    ItemsFactory& factory = Spawn<ItemsFactory>("Items");
    engine::GameObject& flying = engine::GameObject::Create("Flying");
    ItemInAnimation& flight = Spawn<ItemInAnimation>("Animations");
    WobbleAnimation& wobble = flight.gameObject().AddComponent<WobbleAnimation>();
    engine::GameObject& item = engine::GameObject::Create("Item", &factory.gameObject());
};

TEST_F(ItemInAnimationTest, OvershootPointLiesPastTheTargetOnTheLineFromTheStart) {
    struct Case {
        Vector3 start, end;
        float distance;
        Vector3 expected;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, 5, {6, 0, 0}},
        {{0, 0, 0}, {0, -2, 0}, 1, {0, -3, 0}},
        {{1, 1, 0}, {1, 1, 0}, 5, {1, 1, 0}},  // start on the end: no direction, no overshoot
        {{0, 0, 0}, {0.000001f, 0, 0}, 5, {0.000001f, 0, 0}},
    };
    // The expected point is the end plus the unit direction times the distance: from (0, 0)
    // through (0, -2) the direction is (0, -1), so distance 1 gives (0, -3). A gap of a millionth
    // counts as no direction. Normalising it would throw the point a full 5 units past the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        ExpectNear(ItemInAnimation::CalculatePositionAtDistance(c.start, c.end, c.distance), c.expected);
    }
}

TEST_F(ItemInAnimationTest, FlightArcsPastTheTargetSettlesAtTwiceTheRateThenWobblesAndRests) {
    flight.distance = 5.0f;
    int ended = 0;
    flight.PlayItemAnimation(item.transform(), {0, 0, 0}, {1, 0, 0}, [&] { ++ended; });
    EXPECT_EQ(item.transform().parent(), &flying.transform());

    // Frame by frame until it lands: where it stands and when.
    std::vector<Vector3> path;
    // The cap of 200 frames turns a flight that does not end into a failed assertion instead of an
    // endless loop.
    while (ended == 0 && path.size() < 200) {
        RunFrames(1);
        path.push_back(item.transform().position());
    }
    ASSERT_EQ(ended, 1);
    size_t farthest = 0;
    float highest = 0.0f;
    for (size_t i = 0; i < path.size(); ++i) {
        // The strict comparison keeps the first frame that reaches the greatest x, which marks the
        // end of the arc.
        if (path[i].x > path[farthest].x) farthest = i;
        highest = std::max(highest, path[i].y);
    }
    // The arc ends on the overshoot O = (6, 0, 0); the control point (6, 0.6, 0) lifts a
    // quadratic Bézier to half its height at the middle.
    ExpectNear(path[farthest], {6, 0, 0});
    EXPECT_NEAR(highest, 0.3f, 0.01f);
    // The settle back runs at twice the arc's rate: half its frames.
    const int arcFrames = static_cast<int>(farthest) + 1;
    // The index counts from zero: a path of 45 entries with its peak at index 29 has 30 arc frames
    // and 45 - 29 - 1 = 15 settling frames.
    const int settleFrames = static_cast<int>(path.size() - farthest - 1);
    EXPECT_NEAR(arcFrames, 30, 1);
    EXPECT_NEAR(settleFrames, arcFrames / 2, 1);
    ExpectNear(path.back(), {1, 0, 0}, 0.02f);
    // The action has already run at this point, so it marks the landing and not the end of the
    // wobble. Once the wobble has died down, the count must still be 1.
    EXPECT_TRUE(wobble.IsWobbling(item));
    EXPECT_EQ(item.transform().parent(), &factory.transform());
    RunFrames(60);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(wobble.IsWobbling(item));
}

TEST_F(ItemInAnimationTest, AnItemGoneInFlightEndsWithoutItsActionButASlideStillEnds) {
    int flown = 0;
    flight.PlayItemAnimation(item.transform(), {0, 0, 0}, {1, 0, 0}, [&] { ++flown; });
    RunFrames(5);
    // The drop gives up its action together with its item, whereas the slide below still runs its
    // own. An action passed to a slide therefore cannot count on the item being there.
    engine::DestroyImmediate(item);
    RunFrames(60);
    EXPECT_EQ(flown, 0);

    ItemSlideAnimation& slide = flight.gameObject().AddComponent<ItemSlideAnimation>();
    engine::GameObject& from = engine::GameObject::Create("From");
    engine::GameObject& to = engine::GameObject::Create("To");
    to.transform().SetPosition({2, 0, 0});
    engine::GameObject& pushed = engine::GameObject::Create("Pushed", &factory.gameObject());
    int slid = 0;
    slide.PlaySlideAnimation(pushed.transform(), from.transform(), to.transform(), [&] { ++slid; });
    RunFrames(2);
    engine::DestroyImmediate(pushed);
    RunFrames(30);
    EXPECT_EQ(slid, 1);
}

TEST_F(ItemInAnimationTest, WrongDropReturnsStraightWithItsColliderOffOnTheWay) {
    item.transform().SetPosition({0, 0, 0});
    int ended = 0;
    flight.PlayWrongDropAnimation(item.transform(), {2, 0, 0}, [&] { ++ended; });
    // Progress is rate times time, 4 x 1/8 = 0.5, which is x = 1 on the way from 0 to 2.
    RunFrames(7);  // rate 4: about halfway after 1/8 s
    EXPECT_NEAR(item.transform().position().x, 1.0f, 0.15f);
    EXPECT_FALSE(item.GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(ended, 0);
    // Seventeen frames in all go past the quarter of a second that a rate of 4 needs for the whole
    // way.
    RunFrames(10);
    ExpectNear(item.transform().position(), {2, 0, 0});
    EXPECT_TRUE(item.GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(item.transform().parent(), &factory.transform());
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace game
