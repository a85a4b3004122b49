/*
 * Checks that a sprite renderer survives copying, reports correct world bounds and takes its
 * colour from an animation interface. Copying is tested through a child object, from the fields of
 * the copy to the number of sprites painted. Bounds come from the sprite's size in units, its
 * pivot and the transform, so each expected edge can be worked out by hand. The fixture supplies
 * the screen size and the camera for drawing.
 */
#include "engine/world/SpriteRenderer.h"

#include <gtest/gtest.h>

#include "engine/anim/IAnimatedColor.h"
#include "engine/core/Application.h"
#include "engine/render/NullPainter.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldDrawer.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::SpriteRenderer;

class SpriteRendererTest : public EngineWorldTest {
protected:
    SpriteRendererTest() {
        engine::Screen::SetSize(540, 960);
        camera.transform().SetPosition({0, 0, -10});
    }

    engine::Camera& camera = Spawn<engine::Camera>("Camera");

    // A 200 x 100 pixel sprite at 100 pixels per unit, pivot at the bottom-left.
    static engine::SpritePtr Wide() {
        engine::SpriteInfo info;
        info.pivot = {0, 0};
        return engine::Sprite::FromPixels("Wide", 200, 100, std::vector<engine::Color32>(200 * 100), info);
    }
};

TEST_F(SpriteRendererTest, CopyOfALiveObjectKeepsItsLookAndIsDrawn) {
    engine::GameObject& item = engine::GameObject::Create("Item");
    engine::GameObject& badge = engine::GameObject::Create("Badge", &item);
    // The renderer sits on a child, so the copy is right only if Instantiate copies the whole
    // hierarchy.
    SpriteRenderer& look = badge.AddComponent<SpriteRenderer>();
    look.SetSprite("Items/L1");
    look.color = {1, 0.5f, 0.25f, 0.75f};
    look.flipX = true;
    look.drawMode = engine::SpriteDrawMode::Sliced;
    look.size = {2, 0.5f};
    look.sortingLayerName = "Item";
    look.sortingOrder = 7;
    look.maskInteraction = engine::SpriteMaskInteraction::VisibleOutsideMask;

    engine::GameObject& copy = engine::Instantiate(item);
    SpriteRenderer* copied = copy.Find("Badge")->GetComponent<SpriteRenderer>();
    ASSERT_NE(copied, nullptr);
    // Without this check, a lookup that returned the original renderer would pass all the
    // comparisons below.
    ASSERT_NE(copied, &look);
    EXPECT_EQ(copied->sprite, look.sprite);
    EXPECT_EQ(copied->sprite->Name(), "Items/L1");
    EXPECT_EQ(copied->color, look.color);
    EXPECT_TRUE(copied->flipX);
    EXPECT_EQ(copied->drawMode, engine::SpriteDrawMode::Sliced);
    EXPECT_EQ(copied->size, look.size);
    EXPECT_EQ(copied->sortingLayerName, "Item");
    EXPECT_EQ(copied->sortingOrder, 7);
    EXPECT_EQ(copied->maskInteraction, engine::SpriteMaskInteraction::VisibleOutsideMask);
    // The copy gets its own, later creation index instead of inheriting the original's.
    EXPECT_GT(copied->creationIndex(), look.creationIndex());

    engine::NullPainter painter;
    painter.BeginFrame(540, 960, engine::Color::Black());
    // Drawing with an unregistered sorting layer must still paint both sprites.
    engine::LogCapture quiet;  // "Item" is not registered here
    engine::WorldDrawer::Draw(painter, 540, 960);
    EXPECT_EQ(painter.sprites, 2) << "the copy draws as well as the original";
}

TEST_F(SpriteRendererTest, BoundsFollowPivotScaleAndTurn) {
    SpriteRenderer& renderer = Spawn<SpriteRenderer>("Wide");
    renderer.sprite = Wide();
    renderer.transform().SetPosition({1, 1, 0});
    // The sprite starts at its pivot (1, 1), so it covers x from 1 to 3 and y from 1 to 2.
    engine::Bounds box = renderer.bounds();
    EXPECT_NEAR(box.min().x, 1.0f, 1e-5f);
    EXPECT_NEAR(box.max().x, 3.0f, 1e-5f);
    EXPECT_NEAR(box.max().y, 2.0f, 1e-5f);

    renderer.transform().SetEulerAngles({0, 0, 90});  // now two units up from the pivot
    // Scale acts before the turn, so the height of 1 becomes 2. After the turn the width points
    // up, giving y from 1 to 3, and the height points left, giving x from 1 - 2 = -1 to 1.
    renderer.transform().SetLocalScale({1, 2, 1});
    box = renderer.bounds();
    EXPECT_NEAR(box.min().x, -1.0f, 1e-4f);
    EXPECT_NEAR(box.max().x, 1.0f, 1e-4f);
    EXPECT_NEAR(box.min().y, 1.0f, 1e-4f);
    EXPECT_NEAR(box.max().y, 3.0f, 1e-4f);

    // With no sprite there is nothing to measure, and bounds must give a zero size.
    renderer.sprite = nullptr;
    EXPECT_EQ(renderer.bounds().size, engine::Vector3::Zero());
}

TEST_F(SpriteRendererTest, AnimatorColourTracksDriveItsColour) {
    SpriteRenderer& renderer = Spawn<SpriteRenderer>("Tinted");
    // The renderer is looked up by the interface alone, so the code that sets the colour need not
    // know its concrete type.
    engine::Weak<engine::IAnimatedColor> animated(renderer.GetComponent<engine::IAnimatedColor>());
    ASSERT_NE(animated.Get(), nullptr);
    animated->SetAnimatedColor({0.2f, 0.4f, 0.6f, 0.8f});
    // The value replaces the colour outright, alpha included, and at once, with no frame in
    // between.
    EXPECT_EQ(renderer.color, (engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

}  // namespace
