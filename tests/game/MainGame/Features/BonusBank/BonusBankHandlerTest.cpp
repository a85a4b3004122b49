/*
 * Drives a reward bank with spent energy and checks both its live state and the record it saves.
 * Spending travels over the action bus to the bank, which adds a reward for each completed task,
 * clamps at capacity and then opens a claim window. The first cycle is free and is paid by a
 * claim; the cycles after it are paid through a store purchase matched by a key. A new bank object
 * over the same store plays the part of the next run, and it has to be initialized before it
 * counts anything.
 */
#include "game/MainGame/Features/BonusBank/BonusBankHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/clock/FakeClock.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// A trade fills in capacity / reward completions of target energy each: (100, 5, 10) needs 10
// completions, or 50 energy, and (500, 5, 10) needs 50 completions, or 250 energy.
TradeData Trade(int capacity, int target, int reward) {
    return TradeData{capacity, TaskData{TaskID::EnergySpend, target, RewardData("Gem", reward)}};
}

/// The bank over a wallet, the action bus and a store, unlocked at level 10
/// with a 72-hour window, on a game clock the test sets; no views.
class BonusBankHandlerTest : public ::testing::Test {
protected:
    BonusBankHandlerTest() {
        engine::Prefs::Use(nullptr);
        engine::Clock::Use(device);
        // The session is created after the store and clock are set, and it must exist before the
        // saving manager, the level change and Restart, which all work inside its world.
        session = std::make_unique<testing::WalletSession>();
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        DataManager::SetExperienceLevel(10);
        asset->isBonusBankEnabled = true;
        asset->unlockLevel = 10;
        asset->claimTime = 72;
        asset->freeRewardData = Trade(100, 5, 10);
        asset->iapRewardData = Trade(500, 5, 10);
        asset->iAPPurchaseDataSO = std::make_shared<IAPPurchaseDataSO>("bonus_bank");
        CustomTime::startTime = DateTime(2024, 3, 1, 15, 0, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
        Restart();
    }
    ~BonusBankHandlerTest() override {
        // The session goes first, while the test's clock and store are still in place for whatever
        // its teardown runs.
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }
    // A new run of the game: a fresh bank over the same store.
    void Restart() {
        if (bank != nullptr) engine::Destroy(bank->gameObject());
        // The frame between destroying the old bank and creating the new one lets the destroy take
        // effect, so that two banks do not listen to the same bus.
        session->engine.RunFrames(1);
        bank = &engine::GameObject::Create("Features").AddComponent<BonusBankHandler>();
        bank->bonusBankDataSO = asset;
    }
    void Spend(int energy) {
        BaseTaskTriggerData trigger;
        trigger.value = energy;
        // Goes through the bus and not straight to the bank, so energy counts only if the bank is
        // listening at that moment.
        session->bus->InvokeAction(TaskID::EnergySpend, trigger);
    }
    static BonusBankPlayerData Stored() {
        return engine::json::Read<BonusBankPlayerData>(
            engine::Prefs::GetString(PrefsKeys::BONUS_BANK_PLAYER_DATA));
    }
    // The bank full in a bought cycle: the free one filled and claimed, the bought one filled.
    void FillBoughtBank() {
        bank->Initialize();
        for (int i = 0; i < 50; ++i)
            Spend(1);
        bank->ClaimReward();
        bank->Initialize();
        for (int i = 0; i < 250; ++i)
            Spend(1);
    }

    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 1, 15, 0, 0, 0, DateTimeKind::Utc));
    std::unique_ptr<testing::WalletSession> session;
    std::shared_ptr<BonusBankDataSO> asset = std::make_shared<BonusBankDataSO>();
    BonusBankHandler* bank = nullptr;
};

TEST_F(BonusBankHandlerTest, SpentEnergyFillsTheBankUntilItClampsAtCapacityAndOpensTheWindow) {
    struct Case {
        int reward;
        int spends;  // one energy each
        int collected;
    } cases[] = {
        {10, 49, 90},   // one completion short of full
        {10, 50, 100},  // full after 50 units of the action
        {30, 20, 100},  // the fourth completion clamps 120 at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward * 1000 + c.spends);
        // Wiping the store makes each case begin with a new free cycle, built from the trade set
        // on the next line; a saved cycle would carry over the previous case's count.
        engine::Prefs::DeleteAll();
        asset->freeRewardData = Trade(100, 5, c.reward);
        Restart();
        bank->Initialize();
        for (int i = 0; i < c.spends; ++i)
            Spend(1);
        EXPECT_EQ(bank->CollectedRewardCount(), c.collected);
        EXPECT_EQ(Stored().collectedRewardCount, c.collected);
        EXPECT_EQ(bank->IsBankFull(), c.collected == 100);
        // The end time stays at the minimum date until the bank is full. The game clock stands
        // still during the test, so the moment of filling is still Now() here.
        EXPECT_EQ(Stored().endTime,
                  c.collected == 100 ? CustomTime::Now().AddHours(72) : DateTime::MinValue());
    }
}

TEST_F(BonusBankHandlerTest, OneActionCompletesOnceAndCarriesItsSurplus) {
    bank->Initialize();
    // 12 against a target of 5 pays one completion and keeps 12 - 5 = 7, even though 7 would be
    // enough for another. The next unit makes 8, which completes again and leaves 3.
    Spend(12);
    EXPECT_EQ(bank->CollectedRewardCount(), 10);
    EXPECT_EQ(bank->CurrentTaskPlayerData().taskCurrentProgress, 7);
    Spend(1);
    EXPECT_EQ(bank->CollectedRewardCount(), 20);
    EXPECT_EQ(bank->CurrentTaskPlayerData().taskCurrentProgress, 3);
}

TEST_F(BonusBankHandlerTest, InitializeTwiceStillCountsEachActionOnce) {
    bank->Initialize();
    bank->Initialize();
    bank->OnLevelChange(10);
    for (int i = 0; i < 5; ++i)
        Spend(1);
    // Five units make one completion of 10. A second subscription would count every unit twice and
    // show 20.
    EXPECT_EQ(bank->CollectedRewardCount(), 10);
}

TEST_F(BonusBankHandlerTest, LockedOrSwitchedOffTheBankNeitherListensNorSaves) {
    // The two conditions are tried one at a time: first enabled but one level short, then at the
    // level but switched off. Either alone must keep the bank from starting.
    DataManager::SetExperienceLevel(9);
    bank->Initialize();
    DataManager::SetExperienceLevel(10);
    asset->isBonusBankEnabled = false;
    bank->Initialize();
    Spend(50);
    EXPECT_FALSE(bank->IsListening());
    EXPECT_FALSE(engine::Prefs::HasKey(PrefsKeys::BONUS_BANK_PLAYER_DATA));
}

TEST_F(BonusBankHandlerTest, TheFreeClaimPaysTheBankOnceAndTheNextStartFillsABoughtCycle) {
    bank->Initialize();
    for (int i = 0; i < 50; ++i)
        Spend(1);
    const int gems = DataManager::Gem();
    bank->ClaimReward();
    bank->ClaimReward();  // a second tap finds the bank empty
    EXPECT_EQ(DataManager::Gem(), gems + 100);
    EXPECT_TRUE(Stored().isFeatureEnd);
    EXPECT_TRUE(Stored().isFirstRewardClaimed);
    EXPECT_EQ(Stored().collectedRewardCount, 0);
    Spend(5);
    EXPECT_EQ(bank->CollectedRewardCount(), 0);  // the ended cycle hears nothing

    Restart();
    bank->Initialize();
    // 500 is the capacity of the bought trade, so the first-reward flag saved by the claim has
    // moved the new run off the free trade.
    EXPECT_EQ(Stored().maxRewardCount, 500);
    EXPECT_FALSE(Stored().isFeatureEnd);
    Spend(5);
    EXPECT_EQ(bank->CollectedRewardCount(), 10);
}

TEST_F(BonusBankHandlerTest, ABoughtBankIsPaidOnlyByItsStorePurchase) {
    FillBoughtBank();
    ASSERT_TRUE(bank->IsBankFull());
    const int gems = DataManager::Gem();
    // A plain claim on a bought cycle must change neither the wallet nor the bank; the reward is
    // described in the order instead.
    bank->ClaimReward();
    EXPECT_EQ(DataManager::Gem(), gems);
    EXPECT_TRUE(bank->IsBankFull());

    const PurchaseOrder order = bank->BoughtClaimOrder();
    EXPECT_EQ(order.itemName, "bonus_bank");
    EXPECT_EQ(order.feature, BonusBankHandler::kFeature);
    EXPECT_EQ(order.rewards, (std::vector{RewardData("Gem", 500)}));
    // The key is the end of the cycle's window as ISO 8601 text, which ties a payment to the one
    // cycle it was made for.
    EXPECT_EQ(order.key, CustomTime::Now().AddHours(72).ToIso8601());
}

TEST_F(BonusBankHandlerTest, ADeliveredPurchaseEndsItsOwnCycleOnlyAndStartsAFreshOne) {
    FillBoughtBank();
    PurchaseIntent intent;
    intent.feature = BonusBankHandler::kFeature;
    intent.key = bank->BoughtClaimOrder().key;

    // Its window closed first: the countdown started the next cycle, which the late payment leaves alone.
    bank->ResetData();
    Spend(5);
    bank->DeliverPurchase(intent);
    EXPECT_FALSE(bank->IsBankFull());
    EXPECT_EQ(Stored().maxRewardCount, 500);

    // The cycle on show: it ends and a fresh bought cycle takes its place, saved at once.
    engine::Prefs::DeleteAll();
    Restart();
    FillBoughtBank();
    // The clock has not moved, so this key has the same text as before; this time the cycle on
    // show has that end time and the delivery matches it.
    intent.key = bank->BoughtClaimOrder().key;
    bank->DeliverPurchase(intent);
    EXPECT_EQ(Stored().collectedRewardCount, 0);
    EXPECT_EQ(Stored().maxRewardCount, 500);
    EXPECT_FALSE(Stored().isFeatureEnd);
    EXPECT_EQ(Stored().endTime, DateTime::MinValue());
    bank->DeliverPurchase(intent);  // delivered again: the fresh cycle is not its cycle
    EXPECT_EQ(Stored().maxRewardCount, 500);
}

TEST_F(BonusBankHandlerTest, APaymentLeftFromTheLastRunIsDeliveredOnTheStoredCycleBeforeTheBankStarts) {
    FillBoughtBank();
    PurchaseIntent intent;
    intent.feature = BonusBankHandler::kFeature;
    intent.key = bank->BoughtClaimOrder().key;
    Restart();
    // Initialize is deliberately not called after Restart: the delivery has to work from the saved
    // record alone.
    bank->DeliverPurchase(intent);
    EXPECT_EQ(Stored().collectedRewardCount, 0);
    EXPECT_FALSE(Stored().isFeatureEnd);
}

TEST_F(BonusBankHandlerTest, AWindowThatRanOutEndsTheCycleAndTheNextLoadStartsAFreshOne) {
    FillBoughtBank();
    session->engine.RunFrames(1);
    // The bank filled on 1 March at 15:00, so its 72 hours ended on 4 March at 15:00, one day
    // before this time.
    CustomTime::startTime = DateTime(2024, 3, 5, 15, 0, 0, 0, DateTimeKind::Utc);
    CustomTime::SetTickTime();
    EXPECT_TRUE(bank->IsClaimTimeOver());
    bank->ShowPopUpOnTimerEnd();
    EXPECT_TRUE(Stored().isFeatureEnd);
    Restart();
    bank->Initialize();
    EXPECT_EQ(Stored().collectedRewardCount, 0);
    EXPECT_FALSE(Stored().isFeatureEnd);
    EXPECT_TRUE(bank->IsListening());
}

TEST_F(BonusBankHandlerTest, ASavedCycleThatCannotFillStartsAgainFromItsTrade) {
    BonusBankPlayerData broken;
    // With a capacity of 0 no reward could ever be collected, so the saved cycle must be replaced;
    // 100 is the free trade's capacity.
    broken.maxRewardCount = 0;
    engine::Prefs::SetString(PrefsKeys::BONUS_BANK_PLAYER_DATA, engine::json::Write(broken));
    bank->Initialize();
    EXPECT_EQ(Stored().maxRewardCount, 100);
    EXPECT_FALSE(bank->IsBankFull());
}

}  // namespace
}  // namespace game
