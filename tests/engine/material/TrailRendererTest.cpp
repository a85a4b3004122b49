/*
 * Checks how a moving object's trail gains points at its head and loses them by age at its tail.
 * The fixture spawns the trail in the test world and moves it one step before each frame, so the
 * number of points can be worked out from the frames run.
 */
#include "engine/material/TrailRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/support/EngineWorld.h"

class TrailRendererTest : public EngineWorldTest {
protected:
    engine::TrailRenderer& trail = Spawn<engine::TrailRenderer>("Reward");

    // The move comes before the frame, so the update in that frame already sees the new position.
    void MoveFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Transform& t = trail.transform();
            t.SetPosition(t.position() + engine::Vector3(0.1f, 0.0f, 0.0f));
            RunFrames(1);
        }
    }
};

TEST_F(TrailRendererTest, PointsAgeOutAfterTheirTime) {
    trail.time = 0.5f;
    trail.startWidth = 1.0f;
    trail.endWidth = 0.0f;
    MoveFrames(60);  // one second of movement
    std::vector<engine::TrailPoint> points = trail.Points();
    ASSERT_FALSE(points.empty());
    // At 60 frames a second, 0.5 seconds hold about 30 points; one either way is allowed for
    // rounding at the age limit.
    EXPECT_LE(points.size(), 31u);  // only the last half second
    EXPECT_GE(points.size(), 29u);
    EXPECT_LT(points.back().age, 0.5f);
    EXPECT_EQ(points.front().age, 0.0f);  // newest first, at the head
    EXPECT_FLOAT_EQ(points.front().width, 1.0f);
    // Width falls with age from 1 to 0: a point 29 frames old has 29/30 of its life behind it and
    // is about 0.03 wide.
    EXPECT_LT(points.back().width, 0.1f);
    EXPECT_NEAR(points.front().position.x, trail.transform().position().x, 1e-4f);

    RunFrames(40);  // standing still: the trail drains to the one point where it stands
    ASSERT_EQ(trail.positionCount(), 1);
    EXPECT_LT(trail.Points().front().age, 0.5f);
}

TEST_F(TrailRendererTest, ShowingItAgainStartsAnEmptyTrail) {
    MoveFrames(10);
    EXPECT_GT(trail.positionCount(), 5);
    trail.gameObject().SetActive(false);
    // Moved while hidden: if the old points survived, the trail would stretch from the old place
    // to x = 50.
    trail.transform().SetPosition(engine::Vector3(50, 0, 0));
    trail.gameObject().SetActive(true);
    EXPECT_EQ(trail.positionCount(), 0);
    RunFrames(1);
    ASSERT_EQ(trail.positionCount(), 1);
    EXPECT_EQ(trail.Points().front().position.x, 50.0f);

    trail.emitting = false;
    MoveFrames(5);
    EXPECT_EQ(trail.positionCount(), 1);  // no new points while not emitting
}
