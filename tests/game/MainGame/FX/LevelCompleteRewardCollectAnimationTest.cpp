/*
 * Checks the flight of reward cards into a gift box at the end of a level, on a hand-built screen.
 * The fixture gives the view and its collect animation the same cards in the same order, and
 * records the id and time of each landing. The tests start the flight directly with one card
 * hidden, directly with no rewards, and through the claim button, where the view has to stay up
 * until the flight is over. ShowView comes first in each test because the fixture builds the
 * screen inactive.
 */
#include "game/MainGame/FX/LevelCompleteRewardCollectAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MainGame/UI/RewardViews/LevelCompleteView.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// A level-complete screen with three cards (picture, text, glow) and a gift box to land in.
class LevelCompleteRewardCollectAnimationTest : public EngineWorldTest {
protected:
    LevelCompleteRewardCollectAnimationTest() {
        engine::GameObject& screen = engine::GameObject::Create("LevelCompleteView");
        screen.SetActive(false);
        view = &screen.AddComponent<LevelCompleteView>();
        collect = &screen.AddComponent<LevelCompleteRewardCollectAnimation>();
        collect->_delay = 0.2f;
        collect->_moveSpeed = 2.5f;  // a flight of half a second
        box = &engine::GameObject::Create("GiftBox");
        box->SetActive(false);
        collect->giftView = box;
        // Card i takes index i in both lists, and the reward ids below follow the same order. The
        // hidden-card test depends on this pairing, since the card at index 2 has to report Gem.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Card" + std::to_string(i), &screen);
            RewardItemView& card = object.AddComponent<RewardItemView>();
            card._rewardImage = &engine::GameObject::Create("Picture", &object).AddComponent<engine::Image>();
            card._rewardText = &engine::GameObject::Create("Text", &object).AddComponent<engine::Text>();
            card._glow = &engine::GameObject::Create("Glow", &object).AddComponent<engine::Image>();
            collect->items.emplace_back(&card);
            view->_rewardItems.emplace_back(&card);
        }
        view->_levelCompleteRewardCollectAnimation = collect;
        view->_claimButton = &engine::GameObject::Create("Claim", &screen).AddComponent<engine::Button>();
        view->levelRewards = {{"Coin", 5}, {"L1_Flower", 1}, {"Gem", 2}};
        landing = collect->onGiftLanded.Add([this](const std::string& id) {
            landed.push_back(id);
            landedAt.push_back(engine::Time::TimeSinceStart());
        });
    }

    LevelCompleteView* view = nullptr;
    LevelCompleteRewardCollectAnimation* collect = nullptr;
    engine::GameObject* box = nullptr;
    std::vector<std::string> landed;
    std::vector<double> landedAt;
    // Declared after the two vectors its callback writes to, so it is destroyed before them.
    engine::Subscription landing;
};

TEST_F(LevelCompleteRewardCollectAnimationTest, AHiddenCardIsSkippedWithoutItsDelay) {
    view->ShowView();
    collect->items[1].Get()->HideView();
    collect->PlayRewardCollectAnimation(view->levelRewards);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_TRUE(collect->IsAnyAnimationRunning());
    Advance(1.0);
    EXPECT_EQ(landed, (std::vector<std::string>{"Coin", "Gem"}));  // card 3 reports reward 3
    ASSERT_EQ(landedAt.size(), 2u);
    // A hidden card that kept its turn would put about 0.4 s between Coin and Gem instead of one
    // delay of 0.2 s. The tolerance allows for landings falling on frame steps.
    EXPECT_NEAR(landedAt[1] - landedAt[0], collect->_delay, 0.02);
    EXPECT_FALSE(collect->IsAnyAnimationRunning());
    EXPECT_FALSE(collect->items[2].Get()->gameObject().activeSelf());
}

TEST_F(LevelCompleteRewardCollectAnimationTest, NoRewardsLeaveTheGiftBoxAlone) {
    view->ShowView();
    collect->PlayRewardCollectAnimation({});
    Advance(1.0);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_TRUE(landed.empty());
}

TEST_F(LevelCompleteRewardCollectAnimationTest, TheScreenClosesOnlyAfterItsCardsHaveLanded) {
    view->ShowView();
    ASSERT_TRUE(view->IsActive());
    view->_claimButton.Get()->Press();
    Advance(0.5);
    EXPECT_TRUE(view->IsActive());
    EXPECT_TRUE(collect->IsAnyAnimationRunning());
    // This makes 1.1 s since the press, enough for three staggered flights.
    Advance(0.6);
    EXPECT_EQ(landed.size(), 3u);
    EXPECT_FALSE(view->IsActive());
    for (const engine::Weak<RewardItemView>& card : view->_rewardItems)
        EXPECT_FALSE(card.Get()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
