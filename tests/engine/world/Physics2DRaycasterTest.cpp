/*
 * Checks that colliders in the world reach the event system as pointer hits, sorted by what is
 * drawn on top. A query goes from the event system to the raycaster on the camera, which filters
 * by the layer of each object. Sorting layers are a shared registry, so the fixture fills it and
 * empties it again.
 */
#include "engine/world/Physics2DRaycaster.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/Camera.h"
#include "engine/world/SortingLayers.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/support/EngineWorld.h"

namespace {

class Physics2DRaycasterTest : public EngineWorldTest {
protected:
    Physics2DRaycasterTest() {
        engine::Screen::SetSize(540, 960);
        // A layer added later is drawn above an earlier one, so "Item" lies over "Board".
        engine::SortingLayers::Add("Board");
        engine::SortingLayers::Add("Item");
        camera.transform().SetPosition({0, 0, -10});
    }
    ~Physics2DRaycasterTest() override { engine::SortingLayers::Reset(); }

    engine::EventSystem& events = Spawn<engine::EventSystem>("EventSystem");
    engine::Camera& camera = Spawn<engine::Camera>("Camera");
    // Must be declared after camera, since members are initialised in order of declaration.
    engine::Physics2DRaycaster& raycaster = camera.gameObject().AddComponent<engine::Physics2DRaycaster>();

    // The sorting layer decides the drawing order, while the numeric layer is what eventMask
    // filters on; the two are independent.
    engine::GameObject& Thing(const char* name, const char* sortingLayer, int layer) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.AddComponent<engine::BoxCollider2D>();
        object.AddComponent<engine::SpriteRenderer>().sortingLayerName = sortingLayer;
        object.layer = layer;
        return object;
    }

    // Asks the event system directly, so no pointer needs to be fed and no frame run.
    std::vector<engine::RaycastResult> Under(engine::Vector2 screen) {
        engine::PointerEventData data;
        data.position = screen;
        std::vector<engine::RaycastResult> results;
        events.RaycastAll(data, results);
        return results;
    }
};

TEST_F(Physics2DRaycasterTest, EventSystemSeesWorldObjectsTopFirst) {
    engine::GameObject& item = Thing("Item", "Item", 9);
    engine::GameObject& cell = Thing("Cell", "Board", 8);  // made later, but drawn below
    std::vector<engine::RaycastResult> hits = Under({270, 480});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject.Get(), &item);
    EXPECT_EQ(hits[1].gameObject.Get(), &cell);
    EXPECT_EQ(hits[0].module.Get(), &raycaster);
    EXPECT_NEAR(hits[0].worldPosition.z, 0.0f, 1e-4f);

    // The mask has one bit per layer: 1 << 8 keeps Cell on layer 8 and drops Item on layer 9.
    raycaster.eventMask = 1 << 8;
    hits = Under({270, 480});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), &cell);
    EXPECT_TRUE(Under({10, 10}).empty());

    // The raycaster itself stays enabled and its mask still admits Cell, so the camera alone
    // explains the empty result.
    camera.SetEnabled(false);
    EXPECT_TRUE(Under({270, 480}).empty()) << "no working camera, no world hits";
}

}  // namespace
