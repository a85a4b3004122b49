/*
 * Checks the picture of a bought item flying from its shop card to a button, which then pops in
 * scale. SetRewradData takes the bought image, and a copy with the same sprite, size and place
 * waits, flies while shrinking, and disappears on arrival. The single test steps through these
 * phases in order, looking the copy up among the active images at the start and again once it
 * should be gone.
 */
#include "game/MainGame/FX/ShopRewardAnimation.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineWorld.h"

namespace game::testing {
namespace {

class ShopRewardAnimationTest : public EngineWorldTest {
protected:
    ShopRewardAnimationTest() {
        shop.gameObject().AddComponent<engine::RectTransform>();
        engine::GameObject& picture = engine::GameObject::Create("Picture", &shop.gameObject());
        picture.SetActive(false);
        shop.animImage = &picture.AddComponent<engine::Image>();
        engine::GameObject& button = engine::GameObject::Create("ShopButton");
        button.transform().SetPosition({200.0f, 400.0f, 0.0f});
        // One button serves both as the flight's goal and as the object that pops, so the last
        // check reads its scale.
        shop.endPosition = &button;
        shop.endPosForScale = &button;
        shop.animationSpeed = 2.0f;
        shop.endAnimationSpeed = 4.0f;
        shop.endAnimCurve = engine::AnimationCurve::Linear(0, 1.5f, 1, 1.2f);
        engine::GameObject& card = engine::GameObject::Create("Card");
        bought = &card.AddComponent<engine::Image>();
        bought->SetSprite(engine::Sprite::Placeholder("Items/L3_Bud", 8, 8, {}));
        bought->rectTransform()->SetSizeDelta({120.0f, 90.0f});
        card.transform().SetPosition({20.0f, 40.0f, 0.0f});
    }
    engine::Image* Copy() {
        // The template is inactive and so not found; the bought image is active and has to be left
        // out by comparing pointers.
        for (engine::Image* image : world().FindObjectsOfType<engine::Image>(false))
            if (image != bought) return image;
        return nullptr;
    }

    ShopRewardAnimation& shop = Spawn<ShopRewardAnimation>("ShopRewardAnimation");
    engine::Image* bought = nullptr;
};

TEST_F(ShopRewardAnimationTest, TheCopyWaitsFliesShrinkingToTheButtonAndThenTheButtonPops) {
    EXPECT_EQ(ShopRewardAnimation::Instance(), &shop);
    shop.SetRewradData(*bought);
    engine::Image* copy = Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->sprite(), bought->sprite());
    EXPECT_EQ(copy->rectTransform()->sizeDelta(), engine::Vector2(120.0f, 90.0f));
    Advance(0.18);
    EXPECT_EQ(copy->transform().position(), engine::Vector3(20.0f, 40.0f, 0.0f));  // still waiting

    Advance(0.27);  // about half way
    const engine::Vector3 half = copy->transform().position();
    // The middle of the way from x 20 to x 200 is 110, and the bounds allow 50 on either side.
    // This leaves room for easing and for the wait ending on a frame step.
    EXPECT_GT(half.x, 60.0f);
    EXPECT_LT(half.x, 160.0f);
    EXPECT_LT(copy->transform().localScale().x, 1.0f);
    EXPECT_GT(copy->transform().localScale().x, shop.itemAnimationScale);

    // The copy is destroyed during this step, so its pointer must not be used below.
    Advance(0.3);  // arrived and gone; the button pops on the curve to its end
    EXPECT_EQ(Copy(), nullptr);
    Advance(0.3);
    // The pop takes 1 / 4.0 = 0.25 s, so after this step the curve is at its end value of 1.2.
    EXPECT_NEAR(shop.endPosForScale.Get()->transform().localScale().x, 1.2f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
