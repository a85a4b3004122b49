/*
 * Opens a chest's choice popup from the board and follows it to a confirmed reward or to a close
 * without one. Clicking the chest shows the popup, clicking a slot marks it and brings up the
 * confirm button, and confirming replaces the chest with the chosen item in the same cell and in
 * the save. Closing keeps the chest, and the marked slot is forgotten.
 */
#include "game/MainGame/Gameplay/Items/RewardSelectionItem.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"

#include "game/MainGame/UI/RewardSelection/RewardSelectionView.h"
#include "tests/game/MainGame/Gameplay/Items/SpecialItemsSession.h"

namespace game {
namespace {

class RewardSelectionItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing::EnterWithSpecials(s, {3, 3},
                                   testing::StartingBoard({3, 3}, {{1, testing::Record("L1_Chest", 18)}}));
    }
    RewardSelectionView& Popup() { return *CoreUIManager::GetView<RewardSelectionView>(); }
    // Valid for indexes 0 to 3; slots beyond the number of candidates exist but are inactive.
    RewardView& Slot(int i) { return *Popup()._rewardViews[static_cast<std::size_t>(i)].Get(); }

    testing::BoardSession s;
};

TEST_F(RewardSelectionItemTest, TheConfirmedChoiceTakesTheItemsCell) {
    auto* chest = dynamic_cast<RewardSelectionItem*>(s.ItemAt(0, 1));
    ASSERT_NE(chest, nullptr);
    chest->OnPointerSecondClick();
    ASSERT_TRUE(Popup().IsActive());
    EXPECT_TRUE(Slot(0).gameObject().activeSelf());
    EXPECT_TRUE(Slot(2).gameObject().activeSelf());
    EXPECT_FALSE(Slot(3).gameObject().activeSelf());  // three candidates, four slots
    EXPECT_FALSE(Popup().ConfirmShown());

    Popup().OnConfirmClick();  // nothing chosen: nothing happens
    EXPECT_TRUE(Popup().IsActive());
    Popup().OnBackClick();  // the back key leaves it open
    EXPECT_TRUE(Popup().IsActive());

    Slot(0).OnRewardClick();
    // The second click replaces the first choice, so the confirm below must give the item of slot
    // 1 and not of slot 0.
    Slot(1).OnRewardClick();  // the highlight moves
    EXPECT_FALSE(Slot(0).GreenBGShown());
    EXPECT_TRUE(Slot(1).GreenBGShown());
    EXPECT_TRUE(Popup().ConfirmShown());
    Popup().OnConfirmClick();
    EXPECT_FALSE(Popup().IsActive());
    ASSERT_NE(s.ItemAt(0, 1), nullptr);
    EXPECT_EQ(s.ItemAt(0, 1)->ItemId(), "L3_Flower");
    engine::json::Value saved = engine::json::Parse(s.SavedBoard().at("1").get<std::string>());
    EXPECT_EQ(saved.at("itemId"), "L3_Flower");
}

TEST_F(RewardSelectionItemTest, ClosingWithoutAChoiceLeavesTheChestForLater) {
    auto* chest = dynamic_cast<RewardSelectionItem*>(s.ItemAt(0, 1));
    ASSERT_NE(chest, nullptr);
    chest->OnPointerSecondClick();
    ASSERT_TRUE(Popup().IsActive());
    EXPECT_TRUE(Popup().gameObject().Find("Title")->activeSelf());
    // A slot is marked before closing so that the reopened popup has an old choice it could
    // wrongly keep.
    Slot(0).OnRewardClick();
    Popup().gameObject().Find("CloseButton")->GetComponent<engine::Button>()->Press();
    // The close gets 60 frames to finish before the popup is checked, while a confirmed choice
    // hides it at once.
    s.RunFrames(60);
    EXPECT_FALSE(Popup().IsActive());
    // Compares pointers: the very same chest must remain, not a new one made in its place.
    EXPECT_EQ(s.ItemAt(0, 1), chest);
    chest->OnPointerSecondClick();  // asked again, it opens with nothing chosen
    EXPECT_TRUE(Popup().IsActive());
    EXPECT_FALSE(Popup().ConfirmShown());
}

}  // namespace
}  // namespace game
