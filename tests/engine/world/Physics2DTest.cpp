/*
 * Checks 2D collider queries: rays from the camera, rays within the plane, and point overlaps.
 * Taps go from a screen point through the camera to a ray, and the closest hit wins, with drawing
 * order and then age breaking ties. Shapes are tested just inside and just outside their edges,
 * after their transform has been applied. Layer names are shared state, reset before and after
 * each test so that the numbers handed out stay the same.
 */
#include "engine/world/Physics2D.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/CircleCollider2D.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::LayerMask;
using engine::Physics2D;
using engine::Vector2;
using engine::Vector3;

// A board-like world: a camera at z = -10 looking at 96 pixels per unit on a
// 540 x 960 screen, layers "Board" and "Item".
class Physics2DTest : public EngineWorldTest {
protected:
    Physics2DTest() {
        engine::Screen::SetSize(540, 960);
        // Names left by earlier code would shift the numbers. After a reset, "Board" gets 8 and
        // "Item" gets 9.
        LayerMask::ResetNames();
        board = LayerMask::AddLayer("Board");
        item = LayerMask::AddLayer("Item");
        camera.transform().SetPosition({0, 0, -10});
    }
    ~Physics2DTest() override { LayerMask::ResetNames(); }

    engine::Camera& camera = Spawn<engine::Camera>("Camera");
    int board = 0;
    int item = 0;

    BoxCollider2D& Box(const char* name, Vector3 at, int layer) {
        BoxCollider2D& box = Spawn<BoxCollider2D>(name);
        box.transform().SetPosition(at);
        box.gameObject().layer = layer;
        return box;
    }
    // What a tap at a screen point picks, as the board asks it.
    engine::GameObject* Tap(Vector2 screen, LayerMask mask, float length = 100.0f) {
        // With no hit the result holds no object, so Tap returns null.
        engine::RaycastHit2D hit =
            Physics2D::GetRayIntersection(camera.ScreenPointToRay({screen.x, screen.y, 0}), length, mask);
        return hit.gameObject();
    }
};

TEST_F(Physics2DTest, TapHitsTheColliderUnderItOnlyWhenItCanBeHit) {
    BoxCollider2D& cell = Box("Cell", {1, 1, 0}, board);
    LayerMask both = LayerMask::GetMask({"Board", "Item"});
    // The cell's centre is one unit right and up from the screen's centre, which is 96 pixels each
    // way.
    Vector2 onCell{270 + 96, 480 + 96};
    EXPECT_EQ(Tap(onCell, both), &cell.gameObject());
    // The box is one unit wide, so its edge is 48 pixels from its centre and 49 just misses.
    EXPECT_EQ(Tap({270 + 96 + 49, 480 + 96}, both), nullptr) << "just past the right edge";
    EXPECT_EQ(Tap(onCell, LayerMask::GetMask({"Item"})), nullptr) << "layer masked out";
    // The cell lies 10 units from the camera. The ray starts at the near plane, and 9 units from
    // there still fall short.
    EXPECT_EQ(Tap(onCell, both, 9.0f), nullptr) << "ray too short to reach the plane";

    cell.gameObject().layer = item;  // layers and masks can change at run time
    EXPECT_EQ(Tap(onCell, LayerMask::GetMask({"Item"})), &cell.gameObject());

    cell.SetEnabled(false);
    EXPECT_EQ(Tap(onCell, both), nullptr) << "disabled collider";
    // Enabled again first, so that the next miss is due to the inactive object alone.
    cell.SetEnabled(true);
    cell.gameObject().SetActive(false);
    EXPECT_EQ(Tap(onCell, both), nullptr) << "inactive object";
}

TEST_F(Physics2DTest, TapChoosesTheNearestThenTheOneDrawnOnTop) {
    BoxCollider2D& far = Box("Far", {0, 0, 0}, board);
    // The camera looks along +z from -10, so z = -1 is closer to it than 0.
    BoxCollider2D& near = Box("Near", {0, 0, -1}, board);
    Vector2 centre{270, 480};
    EXPECT_EQ(Tap(centre, LayerMask::kEverything), &near.gameObject());
    near.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(Tap(centre, LayerMask::kEverything), &near.gameObject()) << "same depth: the later made";

    // An item drawn above the cell wins even though the cell came later.
    engine::SortingLayers::Add("Board");
    engine::SortingLayers::Add("Item");
    engine::SpriteRenderer& farLook = far.gameObject().AddComponent<engine::SpriteRenderer>();
    // Near has no renderer. At equal depth, Far's place in the "Item" sorting layer outranks Near
    // being the later made.
    farLook.sortingLayerName = "Item";
    EXPECT_EQ(Tap(centre, LayerMask::kEverything), &far.gameObject());
    // The fixture's destructor resets only the layer names, so this test must clear the sorting
    // layers itself.
    engine::SortingLayers::Reset();
}

TEST_F(Physics2DTest, CircleEdgeCountsAndGrowsWithTheLargerScale) {
    CircleCollider2D& circle = Spawn<CircleCollider2D>("Circle");
    circle.transform().SetPosition({2, 0, 0});
    circle.radius = 1.0f;
    EXPECT_EQ(Physics2D::OverlapPoint({3.0f, 0}), &circle);
    EXPECT_EQ(Physics2D::OverlapPoint({3.01f, 0}), nullptr);
    // The offset (0.7, 0.7) is 0.99 from the centre and inside; (0.72, 0.72) is 1.02 away and
    // outside. A square of the same width would contain both.
    EXPECT_EQ(Physics2D::OverlapPoint({2.7f, 0.7f}), &circle);
    EXPECT_EQ(Physics2D::OverlapPoint({2.72f, 0.72f}), nullptr);
    // The larger factor, 2, scales the radius, so the circle reaches x = 4. With the x factor it
    // would end at 2.5.
    circle.transform().SetLocalScale({0.5f, 2.0f, 1.0f});
    EXPECT_EQ(Physics2D::OverlapPoint({3.9f, 0}), &circle);

    engine::RaycastHit2D hit = Physics2D::Raycast({-2, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);  // the left edge of radius 2 at x = 0
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
}

// Scale applies along the box's own axes before the turn, so the tripled height ends up along
// world x. The box then covers x from -1.5 to 1.5 and y from -0.5 to 1.5, and the points below lie
// 0.05 to either side of those edges.
TEST_F(Physics2DTest, TurnedAndScaledBoxFollowsItsTransform) {
    BoxCollider2D& box = Box("Box", {0, 0, 0}, 0);
    box.size = {2, 1};
    box.offset = {0.5f, 0};
    box.transform().SetLocalScale({1, 3, 1});    // 2 x 3 local
    box.transform().SetEulerAngles({0, 0, 90});  // long side now along x
    // Centre: the offset turned with the box, (0, 0.5); half extents 1.5 in x, 1 in y.
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{1.45f, 0.5f}, true}, {{1.55f, 0.5f}, false}, {{-1.45f, 0.5f}, true}, {{0, 1.45f}, true},
        {{0, 1.55f}, false},   {{0, -0.45f}, true},    {{0, -0.55f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point) != nullptr, c.inside);
    }

    // From x = -5 to the left edge at -1.5 is 3.5 units, and fraction is that distance over the
    // ray's length: 3.5 / 10 = 0.35.
    engine::RaycastHit2D fromLeft = Physics2D::Raycast({-5, 0.5f}, {1, 0}, 10.0f);
    ASSERT_TRUE(fromLeft);
    EXPECT_NEAR(fromLeft.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(fromLeft.point.x, -1.5f, 1e-4f);
    EXPECT_NEAR(fromLeft.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(fromLeft.fraction, 0.35f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({-5, 0.5f}, {1, 0}, 3.0f)) << "stops short";
    // A ray that starts within a collider still hits it, at distance 0.
    EXPECT_NEAR(Physics2D::Raycast({0, 0.5f}, {0, 1}).distance, 0.0f, 1e-6f) << "starts inside";
    EXPECT_FALSE(Physics2D::Raycast({-5, 0.5f}, {-1, 0})) << "points away";
}

TEST_F(Physics2DTest, OverlapPointAllListsTheFrontFirst) {
    BoxCollider2D& back = Box("Back", {0, 0, 2}, board);
    BoxCollider2D& front = Box("Front", {0, 0, 1}, board);
    Box("Elsewhere", {5, 5, 0}, board);
    // The point is within half a unit of the first two centres. The smaller z comes first, and
    // Elsewhere is left out.
    std::vector<engine::Collider2D*> all = Physics2D::OverlapPointAll({0.2f, 0.2f});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &front);
    EXPECT_EQ(all[1], &back);
}

TEST_F(Physics2DTest, LayerNamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Board"), 8);
    EXPECT_EQ(LayerMask::LayerToName(9), "Item");
    // An unknown name gives -1, which must not be used as a shift count.
    EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
    EXPECT_EQ(LayerMask::AddLayer("Board"), 8) << "adding a known name keeps its layer";
    engine::LogCapture log;
    // Bit 8 for "Board" and bit 0 for "Default" make 257. The unknown name adds no bit and logs a
    // warning, which is why the capture is set up first.
    EXPECT_EQ(LayerMask::GetMask({"Board", "Nope", "Default"}), (1 << 8) | 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Nope"));
    // A mask has 32 bits, so 31 is the last valid layer.
    EXPECT_THROW(LayerMask::SetLayerName(32, "Too far"), std::out_of_range);
    EXPECT_FALSE(LayerMask(Physics2D::kDefaultRaycastLayers).Contains(2));
}

}  // namespace
