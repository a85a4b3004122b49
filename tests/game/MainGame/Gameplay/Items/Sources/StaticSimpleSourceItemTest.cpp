/*
 * Plays static sources on a real board: taps hand out the listed items, a finished list starts a
 * rest, and the last list breaks the source into its rewards. The source under test sits in the
 * top left cell, placed either fresh or from a record saved in the middle of a rest. Time moves
 * only through the session's clock, which makes the seconds left exact.
 */
#include "game/MainGame/Gameplay/Items/Sources/StaticSimpleSourceItem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/StackedSourceSession.h"

namespace game {
namespace {

constexpr int kRow = Cell::kRowFactor;

class StaticSimpleSourceItemTest : public ::testing::Test {
protected:
    // Each entry of rows is the width of one row, so {3} makes a single row of three cells. The
    // record replaces anything given for cell 0.
    void Enter(const std::string& record, std::vector<int> rows = {4, 4, 4, 4},
               std::map<int, std::string> more = {}) {
        more[0] = record;
        s.EnterWith(rows, more);
    }
    // Null once the cell is empty or holds another kind, so it is looked up again for each use and
    // not kept across a break.
    StaticSimpleSourceItem* Source() { return dynamic_cast<StaticSimpleSourceItem*>(s.ItemAt(0, 0)); }
    // A chest whose rest began restAgo seconds before now. Its next list is already filled, but
    // canSpawn is false until the rest of 300 s ends.
    std::string Resting(double restAgo) {
        StaticSourcePlayerData record;
        record.itemId = "L1_Chest";
        record.itemType = ItemType::StaticSimpleSource;
        record.remainingItemSpawn = {"L1_Flower", "L1_Flower", "L1_Tool"};
        record.coolDownStartTime = testing::StackedSourceSession::Now() - restAgo;
        record.coolDownCount = 2;
        record.canSpawn = false;
        return engine::json::Write(record);
    }

    testing::StackedSourceSession s;
};

TEST_F(StaticSimpleSourceItemTest, AListOfThreeRestsThenTheLastListBreaksItIntoItsRewards) {
    Enter(testing::Record("L1_Chest", 11));
    const int energy = s.session->wallet->GetRewardValue("Energy");
    for (int tap = 0; tap < 3; ++tap)
        Source()->OnPointerSecondClick();
    EXPECT_EQ(s.Count(4, 4, "L1_Flower"), 2);
    EXPECT_EQ(s.Count(4, 4, "L1_Tool"), 1);
    EXPECT_EQ(s.session->wallet->GetRewardValue("Energy"), energy);  // free
    EXPECT_FALSE(Source()->CanSpawn());
    EXPECT_EQ(Source()->RemainingSeconds(), 300.0f);
    engine::LogCapture log;
    Source()->OnPointerSecondClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] Recharging"));
    // Of 16 cells one holds the chest and three hold its drops, so the refused tap placed nothing.
    EXPECT_EQ(s.Count(4, 4, ""), 12);

    // One second more than the rest, so the end is clearly passed.
    s.Pass(301);
    ASSERT_TRUE(Source()->CanSpawn());
    for (int tap = 0; tap < 3; ++tap)
        Source()->OnPointerSecondClick();
    ASSERT_NE(s.ItemAt(0, 0), nullptr);
    // The first reward takes the cell of the broken chest and the other one lands elsewhere.
    EXPECT_EQ(s.ItemAt(0, 0)->ItemId(), "L2_Tool");
    EXPECT_EQ(s.Count(4, 4, "L1_Junk"), 1);
    EXPECT_EQ(s.Count(4, 4, "L1_Chest"), 0);
    EXPECT_EQ(s.Count(4, 4, "L1_Flower"), 4);
}

TEST_F(StaticSimpleSourceItemTest, AReloadedRestCountsTheTimeAway) {
    Enter(Resting(200));
    EXPECT_FALSE(Source()->CanSpawn());
    EXPECT_EQ(Source()->RemainingSeconds(), 100.0f);
    // The 100 s left count as two started minutes: 20 x 2 / 5 = 8.
    EXPECT_EQ(Source()->GetSkipCost(), RewardData("Gem", 8));  // 2 of 5 minutes of 20
    s.Pass(55);
    EXPECT_EQ(Source()->GetSkipCost().quantity, 0);  // 45 s left: free
    Source()->OnSkipButtonClick();
    EXPECT_TRUE(Source()->CanSpawn());

    // The rest of 300 s ended while the game was closed, so the source can spawn at once and no
    // timer is started.
    Enter(Resting(400));
    EXPECT_TRUE(Source()->CanSpawn());
    EXPECT_FALSE(Source()->IsTimerRunning());
}

TEST_F(StaticSimpleSourceItemTest, TheBoosterAndAnAdEndTheRest) {
    Enter(Resting(0));
    // A quarter of 300 s is 75 s, taken off the 300 s left.
    Source()->AdCompleted();  // 25 % of 300
    EXPECT_EQ(Source()->RemainingSeconds(), 225.0f);
    Source()->StopCoolDown();
    EXPECT_TRUE(Source()->CanSpawn());
    EXPECT_FALSE(Source()->IsTimerRunning());
}

TEST_F(StaticSimpleSourceItemTest, AFullBoardAtTheBreakKeepsOnlyTheFirstReward) {
    // Three cells: the box, one junk, one empty cell for the box's only drop.
    Enter(testing::Record("L1_Box", 11), {3}, {{1, testing::Record("L1_Junk")}});
    // The flower fills the last free cell before the break, so only the box's own cell is left for
    // the rewards and the junk reward has no place.
    Source()->OnPointerSecondClick();
    EXPECT_EQ(s.Ids(1, 3), (std::vector<std::string>{"L2_Tool", "L1_Junk", "L1_Flower"}));
}

TEST_F(StaticSimpleSourceItemTest, TheWrappedKindPlacesWrappedItems) {
    Enter(testing::Record("L1_Crate", 12));
    Source()->OnPointerSecondClick();
    BaseItem* placed = nullptr;
    // The right, lower and diagonal neighbours of the crate, as cell ids of row times kRow plus
    // column.
    for (int cell : {1, kRow, kRow + 1}) {
        if (BaseItem* item = s.ItemAt(cell / kRow, cell % kRow)) placed = item;
    }
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->ItemType(), ItemType::Wrapped);
    EXPECT_EQ(placed->ItemId(), "L1_Flower");
    // The wrapping belongs to the placed item; the crate still saves its own type.
    EXPECT_EQ(engine::json::Parse(Source()->GetData()).at("itemType"), 12);
}

}  // namespace
}  // namespace game
