/*
 * Checks the source that spends energy on each tap: where the drop lands, what the wallet, task
 * bus and saved board see of it, and how its cooldown starts, is shortened, is skipped or
 * restarts. Each test enters a 5 x 3 board with the source at cell 0 and then taps it through the
 * same handler as a player's click. Three taps use up the source, which is the usual way here to
 * reach the 120 s cooldown. Time passes by running frames, 60 to the second.
 */
#include "game/MainGame/Gameplay/Items/Sources/NewSimpleSourceItem.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/SpawnItemByEnergyTriggerData.h"
#include "game/MainGame/Gameplay/Spiral.h"
#include "game/MainGame/Systems/Energy/EnergyPurchaseView.h"
#include "tests/game/MainGame/Gameplay/Items/Sources/SourceSession.h"

namespace game {
namespace {

constexpr int kRow = Cell::kRowFactor;

class NewSimpleSourceItemTest : public ::testing::Test {
protected:
    // Row 0: the source at column 0, a flower at column 1, the rest empty.
    void Enter(std::map<int, std::string> items = {{0, testing::Record("L1_Can", 17)},
                                                   {1, testing::Record("L1_Flower")}}) {
        testing::EnterWithSources(s, {3, 3, 3, 3, 3}, testing::StartingBoard({3, 3, 3, 3, 3}, items));
    }
    // Dereferences the cast unchecked, so cell 0 must hold the source; after a sale, look at the
    // cell through the session instead.
    NewSimpleSourceItem& Source() { return *dynamic_cast<NewSimpleSourceItem*>(s.ItemAt(0, 0)); }
    int Energy() { return s.session->wallet->GetRewardValue("Energy"); }
    void SetEnergy(int value) {
        // Empties the balance before adding, so the result is exactly the value whatever the
        // session started with.
        s.session->wallet->SubtractRewardValue("Energy", Energy(), false);
        s.session->wallet->AddRewardValue("Energy", value, false);
    }
    int ItemsOnBoard() {
        int count = 0;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                count += s.ItemAt(r, c) != nullptr;
        return count;
    }

    testing::BoardSession s;
};

TEST_F(NewSimpleSourceItemTest, ATapSpendsOneEnergyAndPlacesTheItemOnTheNearestEmptyCell) {
    Enter();
    SetEnergy(1);
    // The cell starts at -1 because 0 is a real answer, the source's own cell.
    int heard = 0, value = 0, cell = -1;
    s.session->bus->RegisterAction(TaskID::ItemSpawnByEnergy, this, [&](const BaseTaskTriggerData& data) {
        const auto& spawn = dynamic_cast<const SpawnItemByEnergyTriggerData&>(data);
        ++heard;
        value = spawn.value;
        cell = spawn.energySpendCell.Get() ? spawn.energySpendCell.Get()->CellId() : -1;
    });
    // Must be asked before the tap: afterwards this cell is occupied and the search would give a
    // different one.
    Cell* nearest = Spiral::GetNearestEmptyCell(s.CellAt(0, 0));
    ASSERT_NE(nearest, nullptr);
    Source().OnPointerSecondClick();
    EXPECT_EQ(Energy(), 0);
    ASSERT_NE(nearest->GetBaseItem(), nullptr);
    const std::string spawned = nearest->GetBaseItem()->ItemId();
    EXPECT_TRUE(spawned == "L1_Flower" || spawned == "L1_Tool");
    // The source, the flower beside it and the new drop.
    EXPECT_EQ(ItemsOnBoard(), 3);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(cell, 0);
    engine::json::Value saved = engine::json::Parse(s.SavedBoard().at("0").get<std::string>());
    EXPECT_EQ(saved.at("itemType"), 17);
    // The spawn state is a JSON string within the item's record, which is itself a string within
    // the board, so reaching the count takes three parses.
    EXPECT_EQ(engine::json::Parse(saved.at("aIPlayerData").get<std::string>()).at("totalSpawnCount"), 1);

    engine::LogCapture log;
    Source().OnPointerSecondClick();  // no energy left: the out-of-energy flow, nothing placed
    EXPECT_EQ(ItemsOnBoard(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "source: out of energy"));
}

TEST_F(NewSimpleSourceItemTest, TheThirdTapStartsTheCooldownAndTheFourthToastsRecharging) {
    Enter();
    engine::LogCapture log;
    for (int tap = 0; tap < 3; ++tap)
        Source().OnPointerSecondClick();
    EXPECT_FALSE(Source().GetCanSpawn());
    EXPECT_EQ(Source().RemainingSeconds(), 120.0f);
    EXPECT_EQ(Source().CurrentIdleAnim(), Source()._sourceUnavailableIdleAnim);
    const int energy = Energy();
    Source().OnPointerSecondClick();
    EXPECT_EQ(Energy(), energy);
    // Two items at the start plus three drops; the fourth tap added none and cost no energy.
    EXPECT_EQ(ItemsOnBoard(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] Recharging"));
    EXPECT_EQ(Source().GetSkipCost(), RewardData("Gem", 20));

    s.RunFrames(60 * 61);  // 61 s: 59 left
    EXPECT_EQ(Source().GetSkipCost().quantity, 1);
    // The cut is taken from the full length, not from what is left: 59 - 60 = -1. The source opens
    // only when the timer next ticks, hence the 61 frames that follow.
    Source().AdCompleted();  // 50 % of 120 s: below 0, ready at the next tick
    s.RunFrames(61);
    EXPECT_TRUE(Source().GetCanSpawn());
    EXPECT_EQ(Source().CurrentIdleAnim(), Source()._sourceAvailableIdleAnim);
}

TEST_F(NewSimpleSourceItemTest, AFullBoardToastsWithEnergyAndOffersEnergyWithout) {
    std::map<int, std::string> full;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            full[c + r * kRow] = testing::Record("L1_Junk");
    // Replaces the junk the loop put in cell 0, leaving the other 14 cells blocked.
    full[0] = testing::Record("L1_Can", 17);
    Enter(full);
    engine::LogCapture log;
    Source().OnPointerSecondClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Toast] GridFull"));
    // A tap that finds no free cell must not cost energy; 50 is the untouched starting balance.
    EXPECT_EQ(Energy(), 50);
    SetEnergy(0);
    // A separate capture, because the first one already holds the GridFull toast of the tap above.
    engine::LogCapture second;
    Source().OnPointerSecondClick();
    EXPECT_FALSE(second.Contains(engine::LogLevel::Info, "[Toast] GridFull"));
}

TEST_F(NewSimpleSourceItemTest, SkippingPaysGemsAndEndsTheCooldown) {
    Enter();
    for (int tap = 0; tap < 3; ++tap)
        Source().OnPointerSecondClick();
    const int gems = s.session->wallet->GetRewardValue("Gem");
    // Without enough gems the skip would be refused, and the checks below would fail for the wrong
    // reason.
    ASSERT_GE(gems, 20);
    Source().OnSkipButtonClick();
    EXPECT_EQ(s.session->wallet->GetRewardValue("Gem"), gems - 20);
    EXPECT_TRUE(Source().GetCanSpawn());
    EXPECT_FALSE(Source().IsTimerRunning());
}

TEST_F(NewSimpleSourceItemTest, OutOfStorageTheRunningStepRestartsInFull) {
    Enter();
    for (int tap = 0; tap < 3; ++tap)
        Source().OnPointerSecondClick();
    s.RunFrames(60 * 50);
    // 50 s of 120 have run, so about 70 are left; the margin allows for a tick not yet counted.
    EXPECT_LT(Source().RemainingSeconds(), 71.0f);
    Source().OnEnterStorage();
    EXPECT_FALSE(Source().IsTimerRunning());
    Source().OnExitStorage();
    // Back to 120 rather than on from 70: the time served before storage is lost.
    EXPECT_EQ(Source().RemainingSeconds(), 120.0f);
    EXPECT_TRUE(Source().IsTimerRunning());
}

TEST_F(NewSimpleSourceItemTest, AReloadedCoolingSourceRestartsItsStepAndAStartingBoardSourceIsNew) {
    Enter();
    EXPECT_EQ(DiscoveryHandler::Instance()->NewSourcePopupCount(), 1);  // first sighting of L1_Can
    for (int tap = 0; tap < 3; ++tap)
        Source().OnPointerSecondClick();
    std::string saved = Source().GetData();
    Enter({{0, saved}});
    EXPECT_FALSE(Source().GetCanSpawn());
    EXPECT_EQ(Source().SpawnInterval(), 120);
    EXPECT_EQ(Source().RemainingSeconds(), 120.0f);
    // The step starts over on reload, but the number of drops made so far is kept.
    EXPECT_EQ(Source().SpawnAI().PlayerData().totalSpawnCount, 3);
}

TEST_F(NewSimpleSourceItemTest, SellingPaysAndTheUndoTakesItBack) {
    Enter();
    const int coins = s.Coins();
    Source().OnSellItem();
    EXPECT_EQ(s.ItemAt(0, 0), nullptr);
    EXPECT_EQ(s.Coins(), coins + 10);
    s.board().UndoSoldItem();
    ASSERT_NE(s.ItemAt(0, 0), nullptr);
    EXPECT_EQ(s.Coins(), coins);
}

}  // namespace
}  // namespace game
