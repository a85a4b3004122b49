#include "game/MainGame/FX/ToastMessageHandler.h"
#include "game/MainGame/Gameplay/Items/Sources/AutomaticStaticSourceItem.h"
#include "tests/game/MainGame/FX/ToastPictures.h"

#include <gtest/gtest.h>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/StackedSourceSession.h"

namespace game {
namespace {

constexpr int kRow = Cell::kRowFactor;

// L1_Hive: automatic, a stack of two flowers and a tool, 0.5 s between
// automatic drops, rests 60 s, breakable after 2 stacks into an L2 flower.
constexpr const char* kAutomatic = R"({"categoryDataSOs":[{"categoryId":"Hive","items":[
  {"itemType":13,"itemId":"L1_Hive","itemName":"Hive","level":1,"itemSpwanTime":0.5,
   "rechargePercentageForAd":50,"isBreakable":true,"totalStack":2,
   "rewardItemsAtBreakSource":[{"stringId":"L2_Flower"}],
   "_staticSourceItemData":{"cooldownTime":600,"rechargeCost":{"rewardId":{"stringId":"Gem"},"quantity":20},
     "itemDatas":[{"itemId":{"stringId":"L1_Flower"},"quantity":2},{"itemId":{"stringId":"L1_Tool"},"quantity":1}]}}]}]})";

/// A 5 x 3 board on the stacked sources' still clock, with the automatic source set.
class AutomaticStaticSourceItemTest : public ::testing::Test {
protected:
    void Enter(std::map<int, std::string> items) {
        s.session.reset();
        s.store = std::make_shared<testing::WatchedStore>();
        engine::Prefs::Use(s.store);
        s.session = std::make_unique<testing::WalletSession>();
        // A new world clears the game clock's synchronisation: 08:00 UTC at device time 0.
        CustomTime::startTime = engine::DateTime(2024, 3, 10, 8, 0, 0, 0, engine::DateTimeKind::Utc);
        CustomTime::startTick = 0;
        engine::GameObject::Create("Discovery").AddComponent<DiscoveryHandler>();
        game::testing::GiveToastPictures(
            engine::GameObject::Create("Toasts").AddComponent<ToastMessageHandler>());
        s.content = testing::MakeContent({3, 3, 3, 3, 3}, testing::StartingBoard({3, 3, 3, 3, 3}, items));
        s.content.specials =
            BoardItemsDataSO::Load(engine::ContentFile::FromText("Items/SpecialSources", kAutomatic));
        engine::Instantiate(BoardBuilder::Make(s.content));
        BoardEntry::InitializeBoard();
    }
    /// The source at the middle of rows 0-2, its eight neighbours filled with junk when `ringFull`.
    void EnterInMiddle(bool ringFull, const std::string& record = testing::Record("L1_Hive", 13)) {
        std::map<int, std::string> items;
        if (ringFull) {
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    items[c + r * kRow] = testing::Record("L1_Junk");
        }
        items[1 + kRow] = record;
        Enter(items);
    }
    AutomaticStaticSourceItem* Hive() { return dynamic_cast<AutomaticStaticSourceItem*>(s.ItemAt(1, 1)); }
    int Count(const std::string& id) { return s.Count(5, 3, id); }
    void Remove(int row, int column) {
        BaseItem* item = s.ItemAt(row, column);
        item->ResetCell();
        item->DestroyItem();
    }

    testing::StackedSourceSession s;
};

TEST_F(AutomaticStaticSourceItemTest, TapsWaitOutTheStartAndDropsWaitForAFreeNeighbour) {
    EnterInMiddle(true);
    ASSERT_NE(Hive(), nullptr);
    engine::LogCapture log;
    Hive()->OnPointerSecondClick();  // inside the first 1.5 s: nothing, not even a toast
    s.RunFrames(60);
    Hive()->OnPointerSecondClick();
    EXPECT_EQ(Hive()->RemainingSpawnItemCount(), 3);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[Toast] Recharging"));

    s.RunFrames(60 * 5);  // the ring is full: free cells further away are not used
    EXPECT_FALSE(Hive()->IsSpawnBlocked());
    EXPECT_EQ(Hive()->RemainingSpawnItemCount(), 3);
    EXPECT_EQ(Count("L1_Flower") + Count("L1_Tool"), 0);

    Hive()->OnPointerSecondClick();  // a tap uses the nearest free cell of the whole board
    EXPECT_EQ(Hive()->RemainingSpawnItemCount(), 2);
    EXPECT_TRUE(s.ItemAt(3, 0) != nullptr || s.ItemAt(3, 1) != nullptr || s.ItemAt(3, 2) != nullptr);

    Remove(0, 2);  // a neighbour frees up: the next automatic drop goes there
    s.RunFrames(60);
    ASSERT_NE(s.ItemAt(0, 2), nullptr);
    EXPECT_NE(s.ItemAt(0, 2)->ItemId(), "L1_Junk");
    EXPECT_EQ(Hive()->RemainingSpawnItemCount(), 1);
}

TEST_F(AutomaticStaticSourceItemTest, AStackDropsByItselfThenRestsThenTheLastStackBreaksIt) {
    EnterInMiddle(false);
    Hive()->OnStartDrag();  // a dragged source drops nothing
    s.RunFrames(60 * 3);
    EXPECT_EQ(Hive()->RemainingSpawnItemCount(), 3);
    Hive()->OnEndDrag();
    s.RunFrames(60 * 3);               // three drops, half a second apart
    EXPECT_EQ(Count("L1_Flower"), 2);  // a bag: exactly the stack's quantities
    EXPECT_EQ(Count("L1_Tool"), 1);
    EXPECT_FALSE(Hive()->CanSpawn());
    EXPECT_EQ(Hive()->PlayerData().coolDownCount, 2);
    EXPECT_EQ(Hive()->RemainingSpawnItemCount(), 3);  // refilled at the last drop
    EXPECT_GE(Hive()->RemainingSeconds(), 598.0f);    // a tick or two into the rest
    EXPECT_EQ(Hive()->GetSkipCost(), RewardData("Gem", 20));
    engine::LogCapture log;
    Hive()->OnPointerSecondClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] Recharging"));

    s.Pass(300);
    EXPECT_EQ(Hive()->GetSkipCost().quantity, 10);  // about 300 s left: 5 minutes of 10
    Hive()->AdCompleted();                          // 50 % of 600 s cut off
    s.Pass(1);
    EXPECT_TRUE(Hive()->CanSpawn());
    s.RunFrames(60 * 4);  // the second, last stack
    EXPECT_EQ(Hive(), nullptr);
    ASSERT_NE(s.ItemAt(1, 1), nullptr);
    EXPECT_EQ(s.ItemAt(1, 1)->ItemId(), "L2_Flower");
    EXPECT_EQ(Count("L1_Flower"), 4);
    EXPECT_EQ(Count("L1_Tool"), 2);
}

TEST_F(AutomaticStaticSourceItemTest, SkipPrices) {
    EnterInMiddle(false);
    s.RunFrames(60 * 3);
    ASSERT_FALSE(Hive()->CanSpawn());
    struct Case {
        int away;
        int price;
    } cases[] = {
        {1, 20}, {298, 12}, {240, 4}, {1, 1},  // 599, 301, 61 and 60 s left
    };
    for (const Case& c : cases) {
        s.Pass(c.away);
        SCOPED_TRACE(Hive()->RemainingSeconds());
        EXPECT_EQ(Hive()->GetSkipCost().quantity, c.price);
    }
    const int gems = s.session->wallet->GetRewardValue("Gem");
    s.frame().SetSelectedFrame(Hive());  // the info bar offers the skip at its price
    ASSERT_TRUE(s.bar().CostShown());
    EXPECT_EQ(s.bar().CostLabel(), "1 Gem");
    s.bar().PressCost();
    EXPECT_EQ(s.session->wallet->GetRewardValue("Gem"), gems - 1);
    EXPECT_TRUE(Hive()->CanSpawn());
}

TEST_F(AutomaticStaticSourceItemTest, AReloadResumesTheRestFromItsStartAndAStartingRecordIsReady) {
    EnterInMiddle(true);
    EXPECT_EQ(Hive()->RemainingSpawnItemCount(), 3);
    EXPECT_EQ(Hive()->PlayerData().coolDownCount, 1);
    EXPECT_TRUE(Hive()->CanSpawn());

    StaticSourcePlayerData resting;
    resting.itemId = "L1_Hive";
    resting.itemType = ItemType::AutomaticStaticSimpleSource;
    resting.remainingItemSpawn = {"L1_Tool"};
    resting.coolDownCount = 2;
    resting.canSpawn = false;
    resting.coolDownStartTime = testing::StackedSourceSession::Now() - 200;
    EnterInMiddle(false, engine::json::Write(resting));
    EXPECT_FALSE(Hive()->CanSpawn());
    EXPECT_EQ(Hive()->RemainingSeconds(), 400.0f);
    Hive()->OnEnterStorage();  // a resting source in storage keeps resting by its start
    s.Away(100);
    Hive()->OnExitStorage();
    EXPECT_EQ(Hive()->RemainingSeconds(), 300.0f);
    s.Pass(301);
    EXPECT_TRUE(Hive()->CanSpawn());
}

}  // namespace
}  // namespace game
