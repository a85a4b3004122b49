/*
 * Plays a reveal popup from the server's open response to its closing. The popup shows the gift
 * box that matches the reward type, the box flies to its end point, and landing opens the claim
 * button and the hint. Pressing the button sends the rewards off, hides the popup and runs the
 * callback given to SetView. The boxes are wired by hand here, with a short flight time, so each
 * stage can be reached by advancing the engine.
 */
#include "game/MainGame/FX/GiftBoxAnimation.h"

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/UI/RewardViews/RevealRewardView.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game::testing {
namespace {

/// A reveal popup with two gift boxes (common and blue), each with a claim
/// button, a hint and a one-slot row; the boxes fly for half a second.
class GiftBoxAnimationTest : public ::testing::Test {
protected:
    GiftBoxAnimationTest() {
        engine::Prefs::Use(nullptr);
        // Claimed rewards leave as flights, which need a factory in the world.
        engine::GameObject::Create("Fx").AddComponent<FxItemFactory>();
        engine::GameObject& popup = engine::GameObject::Create("RevealRewardView");
        popup.SetActive(false);
        view = &popup.AddComponent<RevealRewardView>();
        view->startTransform = &Place(engine::GameObject::Create("Start", &popup), {0.0f, 0.0f});
        common = &Box(popup, "Common");
        blue = &Box(popup, "Blue");
        // The order matters: the first pair is the fallback for a type that has no box.
        view->boxAnimations = {{RevealRewardView::RewardType::COMMON, common},
                               {RevealRewardView::RewardType::BLUE, blue}};
    }
    ~GiftBoxAnimationTest() override { engine::Prefs::Use(nullptr); }

    static engine::RectTransform& Place(engine::GameObject& object, engine::Vector2 at) {
        engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
        object.transform().SetPosition({at.x, at.y, 0.0f});
        return rect;
    }

    // Builds the box on an inactive object, so its fields are filled in before it first wakes. The
    // 0.5 s flight time and the end point at (10, 20) are what the landing checks rest on.
    GiftBoxAnimation& Box(engine::GameObject& popup, const char* name) {
        engine::GameObject& object = engine::GameObject::Create(name, &popup);
        object.SetActive(false);
        GiftBoxAnimation& box = object.AddComponent<GiftBoxAnimation>();
        box.giftboxInAnimationTime = 0.5f;
        box.endTransform = &Place(engine::GameObject::Create("End", &object), {10.0f, 20.0f});
        box.objectToAnimate = &engine::GameObject::Create("Box", &object);
        box._tapToClaimButton = &engine::GameObject::Create("Claim", &object).AddComponent<engine::Button>();
        box._tapToContinueGO = &engine::GameObject::Create("Hint", &object);
        box._rewardAnimation = &object.AddComponent<engine::Animator>();  // has no "RewardIn" clip
        box._rewardInAnimation = "RewardIn";
        engine::GameObject& rowObject = engine::GameObject::Create("Row", &object);
        GiftboxRewardAnimation& row = rowObject.AddComponent<GiftboxRewardAnimation>();
        engine::GameObject& slotObject = engine::GameObject::Create("Slot", &rowObject);
        // One slot is enough, as each test hands over a single reward.
        row._giftboxRewards.emplace_back(&slotObject.AddComponent<GiftboxReward>());
        box._giftboxRewardAnimation = &row;
        return box;
    }

    WalletSession save;
    RevealRewardView* view = nullptr;
    GiftBoxAnimation* common = nullptr;
    GiftBoxAnimation* blue = nullptr;
};

TEST_F(GiftBoxAnimationTest, TheClaimOpensWhenTheBoxLandsAndClosesThePopupOnceTheRewardsLeft) {
    bool hidden = false;
    // Comes before the open response because it hands over the rewards, the box type and the
    // callback that the opening and closing work with.
    view->SetView({{"Coin", 3}}, RevealRewardView::RewardType::BLUE, [&] { hidden = true; });
    view->OnOpenResponseReceived();
    ASSERT_TRUE(blue->gameObject().activeSelf());
    EXPECT_FALSE(common->gameObject().activeSelf());
    EXPECT_FALSE(blue->IsClaimable());
    EXPECT_FALSE(blue->_tapToContinueGO.Get()->activeSelf());

    // 0.45 s is just short of the 0.5 s flight, and the 0.1 s after it carries the box to 0.55 s.
    save.engine.Advance(0.45);
    EXPECT_FALSE(blue->IsClaimable());
    save.engine.Advance(0.1);  // landed; no reveal clip, so at once
    EXPECT_TRUE(blue->IsClaimable());
    EXPECT_TRUE(blue->_tapToContinueGO.Get()->activeSelf());
    // The box comes to rest kDropWorldUnits below the end point's y of 20, not on the point
    // itself.
    engine::Vector3 landed = blue->objectToAnimate.Get()->transform().position();
    EXPECT_NEAR(landed.x, 10.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 20.0f - GiftBoxAnimation::kDropWorldUnits, 1e-3f);

    blue->_tapToClaimButton.Get()->Press();
    // The press closes the claim within the call, before another frame has run.
    EXPECT_FALSE(blue->IsClaimable());
    // Three frames are far too few for the reward icons to land, so the popup closes when they
    // leave and does not wait for their arrival.
    save.engine.RunFrames(3);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(view->IsActive());
    EXPECT_FALSE(blue->gameObject().activeSelf());
}

TEST_F(GiftBoxAnimationTest, ATypeNoPairDeclaresUsesTheFirstBox) {
    // No box is registered for PURPLE, so PickBox() returns the one at the front of boxAnimations.
    // The popup need not be open for that.
    view->SetView({{"Gem", 1}}, RevealRewardView::RewardType::PURPLE, {});
    EXPECT_EQ(view->PickBox(), common);
}

}  // namespace
}  // namespace game::testing
