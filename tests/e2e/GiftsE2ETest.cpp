/*
 * Pays a coin and an item reward at the home, claims them in the rewards view, then enters the
 * board and places the item from the gift box. Payment comes before the view, and the claim's
 * flights must land before Play is tapped. The gift count then follows the item from waiting to
 * placed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Gameplay/BoardManager.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"

namespace {

constexpr const char* kBox = "CoreGameplay/Canvas/CharacterGiftView/Box";

/// The whole game, headless from an empty data folder, with gifts won before the board opens.
class GiftsE2ETest : public GameRun {};

TEST_F(GiftsE2ETest, PaidRewardsShowAndFlyOnClaimThenAGiftWonMeanwhileIsPlacedFromTheBox) {
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel"); }));
    // A feature pays, then shows what it paid.
    std::vector<game::RewardData> rewards = {game::RewardData(std::string("Coin"), 40),
                                             game::RewardData(std::string("L5_Tulip"), 1)};
    game::DataManager::Instance()->AddRewardValue(rewards, true);
    // Read after the payment, so the 40 coins are already in it; a claim that paid again would
    // leave coins + 40.
    int coins = game::DataManager::Coin();
    bool done = false;
    game::GameplayUIManager::GetView<game::CommonRewardView>()->SetView(
        rewards, [&] { done = true; }, true, "Rewards");
    ASSERT_TRUE(RunUntil([&] { return Active(kRewardClaim); }, 2.0));
    harness->RunGameSeconds(0.5);
    EXPECT_TRUE(harness->Screenshot(data / "reward-view.png"));
    TapPath(kRewardClaim);
    ASSERT_TRUE(RunUntil([&] { return done; }, 2.0));
    EXPECT_EQ(game::DataManager::Coin(), coins);  // shown, not paid twice
    // Of the two rewards only the tulip counts as a gift.
    EXPECT_EQ(Gifts().GetGiftCount(), 1);
    // The flights hold taps until they have landed.
    ASSERT_TRUE(RunUntil([] { return game::FxItemFactory::RunningCount() == 0; }, 5.0));

    TapPath("GameplayCanvas/HomePanel/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return Active(kBox); }, 5.0));
    harness->RunGameSeconds(0.5);
    EXPECT_TRUE(harness->Screenshot(data / "board.png"));
    // OnBoard dereferences the board's instance, so it must wait until the board is up. Comparing
    // with before + 1 allows for tulips already standing there.
    int before = OnBoard("L5_Tulip");
    TapPath(kBox);
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(OnBoard("L5_Tulip"), before + 1);
    EXPECT_EQ(Gifts().GetGiftCount(), 0);
    EXPECT_FALSE(Active(kBox));
}

}  // namespace
