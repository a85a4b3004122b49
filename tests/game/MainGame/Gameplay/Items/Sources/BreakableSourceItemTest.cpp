/*
 * Drives a breakable source through its whole life on a 4 x 4 board: tapping out a stack, waiting
 * or paying for the next, reloading from a saved record, and breaking on the last drop. The
 * fixture's session owns the board, the wallet and the clock, and each test begins with Enter.
 * Time moves only when a test asks for it, so the remaining seconds can be compared exactly.
 */
#include "game/MainGame/Gameplay/Items/Sources/BreakableSourceItem.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/Gameplay/Items/Sources/StackedSourceSession.h"

namespace game {
namespace {

class BreakableSourceItemTest : public ::testing::Test {
protected:
    // A 4 x 4 board, the pouch at the top left, as a starting board carries it.
    void Enter(const std::string& record = testing::Record("L1_Pouch", 10)) {
        s.EnterWith({4, 4, 4, 4}, {{0, record}});
    }
    // Null when cell 0 is empty or holds another kind of item, as it does once the pouch has
    // broken, so it must be looked up again after each step that can replace the item.
    BreakableSourceItem* Pouch() { return dynamic_cast<BreakableSourceItem*>(s.ItemAt(0, 0)); }
    int Gems() { return s.session->wallet->GetRewardValue("Gem"); }
    /// Taps once and answers the id that appeared on the board.
    std::string Tap() {
        std::vector<std::string> before = s.Ids(4, 4);
        Pouch()->OnPointerSecondClick();
        std::vector<std::string> after = s.Ids(4, 4);
        // Starts at 1 because cell 0 is the pouch itself; an item that takes the pouch's own place
        // is therefore not reported.
        for (std::size_t i = 1; i < after.size(); ++i) {
            if (after[i] != before[i] && !after[i].empty()) return after[i];
        }
        return {};
    }

    testing::StackedSourceSession s;
};

TEST_F(BreakableSourceItemTest, AStackEndsWithItsFixedIdsLastOneFirstThenWaitsForTheNextStacksTime) {
    Enter();
    ASSERT_NE(Pouch(), nullptr);
    EXPECT_TRUE(Pouch()->CanSpawn());  // fresh counts at stack 0
    // Three stacks of 3, 2 and 1 drops; the three taps below use up the first.
    EXPECT_EQ(Pouch()->PlayerData().stacksRemainCount, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Tap(), "L1_Flower");
    EXPECT_EQ(Tap(), "L3_Flower");
    EXPECT_EQ(Tap(), "L2_Flower");
    EXPECT_FALSE(Pouch()->CanSpawn());
    EXPECT_EQ(Pouch()->SpawnInterval(), 600);
    EXPECT_EQ(Pouch()->RemainingSeconds(), 600.0f);
    EXPECT_EQ(Tap(), "");  // waiting
    EXPECT_EQ(Pouch()->GetSkipCost(), RewardData("Gem", 10));
}

TEST_F(BreakableSourceItemTest, APaidSkipAdvancesExactlyOneStackAndARefusedOneNone) {
    Enter();
    for (int tap = 0; tap < 3; ++tap)
        Tap();
    s.session->wallet->SubtractRewardValue("Gem", Gems(), false);
    Pouch()->OnSkipButtonClick();  // refused: the wait goes on
    EXPECT_FALSE(Pouch()->CanSpawn());
    EXPECT_TRUE(Pouch()->IsTimerRunning());
    EXPECT_EQ(Pouch()->PlayerData().currentStackIndex, 0);

    // Exactly the price, so a balance of 0 afterwards proves a single charge.
    s.session->wallet->AddRewardValue("Gem", 10, false);
    Pouch()->OnSkipButtonClick();
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(Pouch()->CanSpawn());
    EXPECT_EQ(Pouch()->PlayerData().currentStackIndex, 1);
    s.Pass(601);  // the skipped countdown does not advance a second time
    EXPECT_EQ(Pouch()->PlayerData().currentStackIndex, 1);
    Enter(Pouch()->GetData());
    EXPECT_EQ(Pouch()->PlayerData().currentStackIndex, 1);
    EXPECT_TRUE(Pouch()->CanSpawn());
}

TEST_F(BreakableSourceItemTest, AWaitThatEndedWhileClosedOpensTheNextStackAndTheLastDropBreaksIt) {
    Enter();
    for (int tap = 0; tap < 3; ++tap)
        Tap();
    const std::string saved = Pouch()->GetData();
    s.Away(601);
    Enter(saved);
    EXPECT_TRUE(Pouch()->CanSpawn());
    EXPECT_EQ(Pouch()->PlayerData().currentStackIndex, 1);
    Tap();
    Tap();  // stack 1 spent: the wait is the last stack's
    EXPECT_EQ(Pouch()->SpawnInterval(), 300);
    s.Pass(301);
    EXPECT_TRUE(Pouch()->CanSpawn());
    // Tapped directly, since the result lands in cell 0, which Tap() does not look at.
    Pouch()->OnPointerSecondClick();  // the very last drop
    ASSERT_NE(s.ItemAt(0, 0), nullptr);
    EXPECT_EQ(s.ItemAt(0, 0)->ItemId(), "L1_Tool");
    EXPECT_EQ(s.Count(4, 4, "L1_Pouch"), 0);
    // The board stores each item as a JSON string inside its own JSON, hence the second parse.
    EXPECT_EQ(engine::json::Parse(s.SavedBoard().at("0").get<std::string>()).at("itemId"), "L1_Tool");
}

TEST_F(BreakableSourceItemTest, SellingFromTheBarAndUndoBringItBackWithItsRecord) {
    Enter();
    Tap();
    const int coins = s.Coins();
    s.frame().SetSelectedFrame(Pouch());
    ASSERT_TRUE(s.bar().SellShown());
    s.bar().PressSell();
    EXPECT_EQ(s.Coins(), coins + 4);
    ASSERT_TRUE(s.bar().UndoShown());
    s.bar().PressUndo();
    ASSERT_NE(Pouch(), nullptr);
    // One drop was taken before the sale: 3 became 2, and the undo must not refill it.
    EXPECT_EQ(Pouch()->PlayerData().stacksRemainCount, (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(s.Coins(), coins);
}

}  // namespace
}  // namespace game
