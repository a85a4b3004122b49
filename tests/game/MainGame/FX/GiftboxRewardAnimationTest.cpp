/*
 * Checks a row of reward slots that is fitted to a list of rewards and then emptied by sending
 * each reward off as a flight. SetRewardView fills the slots in order, cloning or hiding some when
 * the numbers differ, and PlayRewardCollectionAnimation starts the flights through the factory
 * that the fixture creates. Landings are seen through counter listeners, which add up in one map
 * for all ids.
 */
#include "game/MainGame/FX/GiftboxRewardAnimation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game::testing {
namespace {

/// A reward row with a given number of slots, each a picture with a count
/// child, over a wallet whose counters record every landing flight.
class GiftboxRewardAnimationTest : public ::testing::Test {
protected:
    GiftboxRewardAnimationTest() {
        engine::Prefs::Use(nullptr);
        engine::GameObject::Create("Fx").AddComponent<FxItemFactory>();
        // The listener ignores the value and counts calls. Each landing icon pushes its counter
        // once, so landed ends up holding icons per id.
        for (const char* id : {"Coin", "Gem", "Note", "Energy"})
            save.counters->RegisterOnRewardChangeAction(id, this, [this, id](int) { ++landed[id]; });
    }
    ~GiftboxRewardAnimationTest() override { engine::Prefs::Use(nullptr); }

    // Each count text sits on a child of its slot, so the text's parent tells which slot it
    // belongs to.
    GiftboxRewardAnimation& Row(int slots) {
        engine::GameObject& rowObject = engine::GameObject::Create("Row");
        GiftboxRewardAnimation& row = rowObject.AddComponent<GiftboxRewardAnimation>();
        for (int i = 0; i < slots; ++i) {
            engine::GameObject& object = engine::GameObject::Create("Slot", &rowObject);
            GiftboxReward& slot = object.AddComponent<GiftboxReward>();
            slot.rewardImage = &object.AddComponent<engine::Image>();
            slot.rewardCount = &engine::GameObject::Create("Count", &object).AddComponent<engine::Text>();
            row._giftboxRewards.emplace_back(&slot);
        }
        return row;
    }

    WalletSession save;
    std::map<std::string, int> landed;
};

TEST_F(GiftboxRewardAnimationTest, MoreRewardsThanSlotsClonesTheFirstSlot) {
    GiftboxRewardAnimation& row = Row(3);
    // Five rewards meet three slots, so two clones are needed. Coin is listed twice and still gets
    // a slot for each entry.
    row.SetRewardView({{"Coin", 1}, {"Gem", 2}, {"Note", 3}, {"Energy", 4}, {"Coin", 5}});
    ASSERT_EQ(row._giftboxRewards.size(), 5u);
    EXPECT_EQ(row.gameObject().childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        GiftboxReward& slot = *row._giftboxRewards[i].Get();
        EXPECT_TRUE(slot.IsShown());
        // A clone writes into its own count, not the first slot's.
        EXPECT_EQ(&slot.rewardCount.Get()->gameObject().parent()->GetComponent<GiftboxReward>()->gameObject(),
                  &slot.gameObject());
        // The quantities run from 1 to 5 in list order, so slot i has to show i + 1.
        EXPECT_EQ(slot.rewardCount.Get()->text(), "x" + std::to_string(i + 1));
    }
}

TEST_F(GiftboxRewardAnimationTest, FewerRewardsHideTheRestAndSendOneFlightEach) {
    GiftboxRewardAnimation& row = Row(4);
    row.SetRewardView({{"Coin", 10}, {"Gem", 1}});
    EXPECT_FALSE(row._giftboxRewards[2].Get()->IsShown());
    EXPECT_FALSE(row._giftboxRewards[3].Get()->IsShown());
    // Forgets pushes made before the flights, so the final comparison counts landings and nothing
    // else.
    landed.clear();
    bool ended = false;
    row.PlayRewardCollectionAnimation([&] { ended = true; });
    // The callback arrives while both flights are still running: it reports that the rewards have
    // left the row, not that they have landed.
    save.engine.RunFrames(3);
    EXPECT_EQ(FxItemFactory::RunningCount(), 2);  // one flight per shown reward
    EXPECT_TRUE(ended);
    // Ten coins travel as five icons and one gem as one. Comparing the whole map also shows that
    // Note and Energy received no push.
    save.engine.Advance(3.0);
    // Each icon pushes its counter as it lands: five coins, one gem.
    EXPECT_EQ(landed, (std::map<std::string, int>{{"Coin", 5}, {"Gem", 1}}));
    for (const engine::Weak<GiftboxReward>& slot : row._giftboxRewards)
        EXPECT_FALSE(slot.Get()->IsShown());
}

}  // namespace
}  // namespace game::testing
