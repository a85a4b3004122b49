#include "game/MainGame/Reward/RewardData.h"

#include <gtest/gtest.h>

#include "game/MainGame/Reward/SpriteConstants.h"

namespace game {
namespace {

TEST(RewardDataTest, MergeSameRewardsSumsByIdInFirstSeenOrderAndLeavesTheInputAlone) {
    std::vector<RewardData> rewards{
        {std::string("Coin"), 5}, {std::string("Gem"), 1}, {std::string("Coin"), 3}};
    std::vector<RewardData> before = rewards;
    EXPECT_EQ(RewardData::MergeSameRewards(rewards),
              (std::vector<RewardData>{{std::string("Coin"), 8}, {std::string("Gem"), 1}}));
    EXPECT_EQ(rewards, before);
}

TEST(RewardDataTest, SavedFormRoundTrips) {
    RewardData reward(std::string("XP Point"), 7);
    EXPECT_EQ(engine::json::Write(reward), R"({"rewardId":{"stringId":"XP Point"},"quantity":7})");
    EXPECT_EQ(RewardData::ParseRewardDataList({reward.ToPlayerData()}), std::vector<RewardData>{reward});
}

TEST(SpriteConstantsTest, SpriteTagOfEachId) {
    struct Case {
        const char* id;
        const char* tag;
    } cases[] = {{"Coin", "<sprite=0>"}, {"Energy", "<sprite=1>"},   {"Gem", "<sprite=2>"},
                 {"Note", "<sprite=3>"}, {"XP Point", "<sprite=4>"}, {"XP Level", "<sprite=4>"},
                 {"HalloweenToken", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(SpriteConstants::GetSpriteTag(c.id), c.tag) << c.id;
}

}  // namespace
}  // namespace game
