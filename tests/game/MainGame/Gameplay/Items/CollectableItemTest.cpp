/*
 * Collects coins from a board in the two ways a player can, by a tap on the item and by the info
 * bar's button, and checks that the record survives loading. Two equal items start at cells 0 and
 * 1, so one test can try both ways in a row and compare the coin total after each.
 */
#include "game/MainGame/Gameplay/Items/CollectableItem.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/Gameplay/Items/SpecialItemsSession.h"

namespace game {
namespace {

class CollectableItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::EnterWithSpecials(s, {3, 3},
                                   testing::StartingBoard({3, 3}, {{0, testing::Record("L1_Coins", 6)},
                                                                   {1, testing::Record("L1_Coins", 6)}}));
    }
    // Gives null once the item has been collected, so a test has to finish with the pointer before
    // that.
    CollectableItem* At(int column) { return dynamic_cast<CollectableItem*>(s.ItemAt(0, column)); }

    testing::BoardSession s;
};

TEST_F(CollectableItemTest, ATapAndTheCollectButtonEachPayTheQuantityAndLeaveTheBoard) {
    ASSERT_NE(At(0), nullptr);
    EXPECT_EQ(At(0)->Description(), "Tap to collect 25 Coins");
    const int coins = s.Coins();
    s.frame().SetSelectedFrame(At(0));
    At(0)->OnPointerSecondClick();
    EXPECT_EQ(s.Coins(), coins + 25);
    EXPECT_EQ(s.ItemAt(0, 0), nullptr);
    EXPECT_EQ(s.SavedBoard().at("0").get<std::string>(), "");
    EXPECT_EQ(s.bar().SelectedItem(), nullptr);

    s.frame().SetSelectedFrame(At(1));
    ASSERT_TRUE(s.bar().CollectShown());
    s.bar().PressCollect();
    // Measured from the balance before the first tap, so 50 is 25 from each item.
    EXPECT_EQ(s.Coins(), coins + 50);
    EXPECT_EQ(s.ItemAt(0, 1), nullptr);
    EXPECT_FALSE(s.bar().CollectShown());
}

TEST_F(CollectableItemTest, ALoadedCollectableSavesTheRecordItCameWith) {
    ASSERT_NE(At(0), nullptr);
    EXPECT_EQ(At(0)->GetData(), R"({"itemId":"L1_Coins","itemType":6})");
}

}  // namespace
}  // namespace game
