#include "game/MainGame/Reward/Managers/DataManagers/CharacterDataHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/Systems/Gifts/CharacterGiftView.h"
#include "tests/game/MainGame/Gameplay/BoardSession.h"

namespace game::testing {
namespace {

class CharacterDataHandlerTest : public ::testing::Test, public BoardSession {
protected:
    CharacterDataHandlerTest() { Enter({7, 7}, StartingBoard({7, 7})); }
    CharacterDataHandler& gifts() { return *session->gifts; }
};

TEST_F(CharacterDataHandlerTest, AGiftOfSeveralUnitsStandsOncePerUnitAndReadsAsPresence) {
    session->wallet->AddRewardValue("L1_Flower", 3, false);
    EXPECT_EQ(gifts().GetGiftCount(), 3);
    EXPECT_EQ(gifts().GetItemCount("L1_Flower"), 3);
    EXPECT_EQ(session->wallet->GetRewardValue("L1_Flower"), 1);
    EXPECT_EQ(session->wallet->GetRewardValue("L2_Flower"), 0);

    int writes = store->writes;
    gifts().AddRewardById("L2_Flower", 0);
    gifts().AddRewardById("L2_Flower", -2);
    EXPECT_EQ(gifts().GetGiftCount(), 3);
    EXPECT_EQ(store->writes, writes);
}

TEST_F(CharacterDataHandlerTest, ATopGiftTheFactoryReplacedIsReadAndPlacedUnderItsCurrentId) {
    gifts().AddRewardById("L2_Retired", 1);  // no definition any more; its level's stand-in is L2_Flower
    EXPECT_EQ(gifts().GetLastGiftRewardId(), "L2_Flower");
    CoreUIManager::GetView<CharacterGiftView>()->_giftButton.Get()->onClick.Invoke();
    BaseItem* placed = ItemAt(0, 0);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->ItemId(), "L2_Flower");
    EXPECT_FALSE(gifts().IsGiftAvailable());
}

TEST_F(CharacterDataHandlerTest, ASavedListIsReadBackAndItsEmptyIdsAreDroppedWithALogLine) {
    engine::LogCapture log;
    gifts().SetData(R"({"giftRewardList":["L1_Flower","","L3_Flower"]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "without an item id"));
    EXPECT_EQ(gifts().GetGiftCount(), 2);
    EXPECT_EQ(gifts().GetLastGiftRewardId(), "L3_Flower");
    EXPECT_EQ(gifts().GetData(), R"({"giftRewardList":["L1_Flower","L3_Flower"]})");
}

}  // namespace
}  // namespace game::testing
