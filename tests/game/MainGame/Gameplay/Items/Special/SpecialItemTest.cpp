/*
 * Follows special items from the moment a source spawns them to their removal, covering drops paid
 * with energy, the unlock timer, skipping it for gems, storage and reloading. Chests are placed in
 * the top left cell and driven by taps or through the info bar. Entering again with the same
 * starting record stands for a restart, because the saved state wins over that record. The last
 * two tests load chest definitions, bad ones and the real ones, without a board.
 */
#include "game/MainGame/Gameplay/Items/Special/SpecialItem.h"

#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "tests/game/MainGame/Gameplay/Items/Special/SpecialSession.h"

namespace game {
namespace {

class SpecialItemTest : public ::testing::Test {
protected:
    SpecialItem* Chest() { return t.At<SpecialItem>(0, 0); }
    // Counts the items of the 5 by 3 board by id. Empty cells are left out, so the size of the map
    // is the number of different ids and not of items.
    std::map<std::string, int> Board() {
        std::map<std::string, int> counts;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (BaseItem* item = t.s.ItemAt(r, c)) ++counts[item->ItemId()];
        return counts;
    }

    testing::SpecialSession t;
};

TEST_F(SpecialItemTest, TheFeedersSpecialItemLandsOnTheBoardAsAChest) {
    // An interval of 1 makes the very first spawn of the can a special one.
    t.feeder = {{ComponentId("Can"), {{1, ComponentId("L1_Pouch")}}, 0}};
    t.Enter({{0, testing::Record("L1_Can", 17)}}, true);
    // Looked up before the tap, because afterwards this cell is taken and the search would give
    // another.
    Cell* nearest = Spiral::GetNearestEmptyCell(t.s.CellAt(0, 0));
    ASSERT_NE(nearest, nullptr);
    t.At<NewSimpleSourceItem>(0, 0)->OnPointerSecondClick();
    auto* pouch = dynamic_cast<SpecialItem*>(nearest->GetBaseItem());
    ASSERT_NE(pouch, nullptr);
    EXPECT_EQ(pouch->ItemId(), "L1_Pouch");
    EXPECT_EQ(pouch->RemainingSpawnItemCount(), 3);
    // A cell's record is kept as text inside the saved board, so it has to be parsed a second
    // time.
    engine::json::Value saved =
        engine::json::Parse(t.s.SavedBoard().at(std::to_string(nearest->CellId())).get<std::string>());
    EXPECT_EQ(saved.at("itemType"), 5);
    EXPECT_EQ(saved.at("remainingItemSpawn").size(), 3u);
}

TEST_F(SpecialItemTest, ThreeTapsHandOutTheDropSetForAnEnergyEachThenTheChestGoes) {
    t.Enter({{0, testing::Record("L1_Pouch", 5)}});
    const int energy = t.Wallet("Energy");
    for (int tap = 0; tap < 3; ++tap)
        Chest()->OnPointerSecondClick();
    EXPECT_EQ(t.Wallet("Energy"), energy - 3);
    // A copy is taken because operator[] adds a missing id with a count of zero; count() below
    // leaves the map as it is.
    std::map<std::string, int> board = Board();
    EXPECT_EQ(board["L1_Flower"], 2);
    EXPECT_EQ(board["L1_Tool"], 1);
    EXPECT_EQ(board.count("L1_Pouch"), 0u);  // off its cell at once
    EXPECT_EQ(t.s.SavedBoard().at("0"), "");
    // The cell and the save are cleared at once, but the object itself stays in the world for a
    // while: still there after 0.5 s, gone after 0.7 s.
    EXPECT_EQ(t.s.session->engine.world().FindObjectsOfType<SpecialItem>(true).size(), 1u);
    t.Pass(0.5);
    EXPECT_EQ(t.s.session->engine.world().FindObjectsOfType<SpecialItem>(true).size(), 1u);
    t.Pass(0.2);
    EXPECT_TRUE(t.s.session->engine.world().FindObjectsOfType<SpecialItem>(true).empty());
}

TEST_F(SpecialItemTest, WithoutEnergyATapOffersEnergyAndHandsOutNothing) {
    t.Enter({{0, testing::Record("L1_Pouch", 5)}});
    // Takes the whole balance, so the tap cannot pay even one energy.
    t.s.session->wallet->SubtractRewardValue("Energy", t.Wallet("Energy"), false);
    engine::LogCapture log;
    Chest()->OnPointerSecondClick();
    // One id on the board is the pouch itself, so nothing was handed out.
    EXPECT_EQ(Board().size(), 1u);
    EXPECT_EQ(Chest()->RemainingSpawnItemCount(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "special item: out of energy"));
}

TEST_F(SpecialItemTest, TheUnlockTimerStartsFromTheBarAndRunsOnByTheClockAcrossARestart) {
    t.Enter({{0, testing::Record("L1_Chest", 5)}});
    t.Select(Chest());
    Chest()->OnPointerSecondClick();  // locked: nothing
    EXPECT_EQ(Board().size(), 1u);
    ASSERT_TRUE(t.s.bar().UnlockShown());
    EXPECT_FALSE(t.s.bar().CostShown());
    // The timer starts from the bar and not from a tap on the chest; the bar then offers the skip
    // price in place of the unlock button.
    t.s.bar().PressUnlock();
    EXPECT_TRUE(Chest()->IsUnlocking());
    EXPECT_TRUE(t.s.bar().CostShown());
    EXPECT_EQ(t.s.bar().CostLabel(), "20 Gem");
    EXPECT_EQ(t.s.bar().TimerSeconds(), 3600);
    Chest()->OnPointerSecondClick();  // unlocking: nothing
    EXPECT_EQ(Board().size(), 1u);

    t.Pass(3500);  // 100 s left, then the game closes for 40 s
    EXPECT_EQ(Chest()->RemainingTimeToUnlock(), 100);
    t.device->SetMonotonicMillis(3540 * 1000);
    // The record passed in carries no start time, so the unlocking seen below must come from the
    // saved board.
    t.Enter({{0, testing::Record("L1_Chest", 5)}});
    ASSERT_NE(Chest(), nullptr);
    EXPECT_TRUE(Chest()->IsUnlocking());
    // The time left is worked out from the saved start: 3600 - 3540 = 60, with the 40 s away
    // included.
    EXPECT_EQ(Chest()->RemainingTimeToUnlock(), 60);
    // By proportion the price would be 20 x 60 / 3600, about a third of a gem, but one gem is
    // still asked.
    EXPECT_EQ(Chest()->GetCurrentSkipCost(), RewardData("Gem", 1));

    // 3740 s is 140 s past the end of the timer.
    t.device->SetMonotonicMillis(3740 * 1000);  // closed again past the end: spawnable at once
    t.Enter({{0, testing::Record("L1_Chest", 5)}});
    EXPECT_FALSE(Chest()->IsUnlocking());
    EXPECT_TRUE(Chest()->IsTimerOver());
    Chest()->OnPointerSecondClick();
    EXPECT_EQ(Board()["L1_Flower"], 1);
}

TEST_F(SpecialItemTest, PayingTheSkipUnlocksAndMovesTheStartBackByTheWholeTimer) {
    t.Enter({{0, testing::Record("L1_Chest", 5)}});
    t.Select(Chest());
    Chest()->StartTimerCoroutine();
    // Kept now, because paying for the skip changes the stored start.
    const double started = Chest()->PlayerData().clickedTime;
    // The 1830 s left round up to 31 minutes, 1860 s, and the 10.33 gems that gives are cut to 10.
    t.Pass(1770);  // 1830 s left: 20 x 1860 / 3600 = 10
    ASSERT_EQ(Chest()->GetCurrentSkipCost(), RewardData("Gem", 10));

    const int gems = t.Wallet("Gem");
    // Empties the gems to show that a skip that cannot be paid leaves the timer alone. The same
    // amount is put back afterwards, so the later balance check still holds.
    t.s.session->wallet->SubtractRewardValue("Gem", gems, false);
    Chest()->UnlockSpecialItem();  // too few gems: the timer runs on
    EXPECT_TRUE(Chest()->IsUnlocking());
    t.s.session->wallet->AddRewardValue("Gem", gems, false);

    t.Select(Chest());
    t.s.bar().PressCost();
    EXPECT_EQ(t.Wallet("Gem"), gems - 10);
    EXPECT_TRUE(Chest()->IsTimerOver());
    // With the start a whole timer earlier, the clock alone says the time is over. That is why the
    // chest is still open after the reload below, with no separate flag checked here.
    EXPECT_EQ(Chest()->PlayerData().clickedTime, started - 3600);
    t.Enter({{0, testing::Record("L1_Chest", 5)}});
    EXPECT_TRUE(Chest()->IsTimerOver());
}

TEST_F(SpecialItemTest, AChestInStorageKeepsUnlockingByTheClock) {
    t.Enter({{0, testing::Record("L1_Chest", 5)}});
    Chest()->StartTimerCoroutine();
    SpecialItem* chest = Chest();
    t.Pass(100);
    chest->OnEnterStorage();
    // In storage the chest does not report itself as unlocking, although its start time keeps
    // counting.
    EXPECT_FALSE(chest->IsUnlocking());
    t.Pass(300);
    chest->OnExitStorage();
    EXPECT_TRUE(chest->IsUnlocking());
    // Both stretches count, the 100 s on the board and the 300 s in storage: 3600 - 400 = 3200.
    EXPECT_EQ(chest->RemainingTimeToUnlock(), 3200);
}

TEST_F(SpecialItemTest, ALoadedRecordWithNothingLeftStartsAfresh) {
    // The start time of 5.0 lies so far back that the timer would be over if it were kept. An
    // empty item list throws it away together with the list, so the chest is filled again and
    // locked.
    const std::string empty =
        R"({"itemId":"L1_Chest","itemType":5,"clickedTime":5.0,"remainingItemSpawn":[]})";
    t.Enter({{0, empty}});
    EXPECT_EQ(Chest()->RemainingSpawnItemCount(), 2);
    EXPECT_EQ(Chest()->PlayerData().clickedTime, 0.0);
    EXPECT_FALSE(Chest()->IsTimerOver());
}

// Each bad item must be reported with the full path to its field. The cases are a missing or empty
// drop list, a timer item with no cooldown, a quantity of zero, an ad percentage above 100 and an
// item type this set does not take.
TEST(SpecialItemDataSOTest, BadChestsNameTheirField) {
    struct Case {
        const char* item;
        const char* field;
    } cases[] = {
        {R"({"itemType":5,"itemId":"L1_X"})", "categoryDataSOs[0].items[0].specialItemData"},
        {R"({"itemType":5,"itemId":"L1_X","specialItemData":[{"items":[]}]})",
         "categoryDataSOs[0].items[0].specialItemData[0].items"},
        {R"({"itemType":5,"itemId":"L1_X","isTimerItem":true,"specialItemData":[{"items":[{"itemId":{"stringId":"A"},"quantity":1}]}]})",
         "categoryDataSOs[0].items[0].CoolDownTime"},
        {R"({"itemType":7,"itemId":"L1_X","CoolDownTime":60,"itemDatas":[{"itemId":{"stringId":"A"},"quantity":0}]})",
         "categoryDataSOs[0].items[0].itemDatas[0].quantity"},
        {R"({"itemType":7,"itemId":"L1_X","CoolDownTime":60,"rechargePercentageForAd":101,"itemDatas":[{"itemId":{"stringId":"A"},"quantity":1}]})",
         "categoryDataSOs[0].items[0].rechargePercentageForAd"},
        {R"({"itemType":1,"itemId":"L1_X"})", "categoryDataSOs[0].items[0].itemType"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // With one category and one item, both indexes in the expected paths are 0.
        std::string text =
            std::string(R"({"categoryDataSOs":[{"categoryId":"X","items":[)") + c.item + "]}]}";
        try {
            SpecialItemDataSO::LoadSet(engine::ContentFile::FromText("Items/SpecialItems", text));
            ADD_FAILURE() << "loaded";
        } catch (const engine::ContentError& error) {
            // The path is searched for within the message, so a longer path that begins the same
            // way would pass as well.
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST(SpecialItemDataSOTest, TheShippedChestsLoad) {
    // The path starts from the source folder given at build time, so the test does not depend on
    // the directory it is run from.
    std::shared_ptr<BoardItemsDataSO> set = SpecialItemDataSO::LoadSet(
        engine::ContentFolder(std::string(BLOOMVALE_SOURCE_DIR) + "/content").Open("Items/SpecialItems"));
    auto pouch = std::dynamic_pointer_cast<SpecialItemDataSO>(set->FindBaseItemDataSO("L1_SeedPouch"));
    ASSERT_NE(pouch, nullptr);
    // Comparing vectors checks the order too, so reordering the pouch's items in the content fails
    // this test.
    EXPECT_EQ(pouch->SpawnItemList(), (std::vector<std::string>{"L1_Seed", "L2_Sprout", "L1_Leaf"}));
}

}  // namespace
}  // namespace game
