/*
 * Drives timed chests on a test board through taps, watched ads, gem skips and a restart, and
 * checks the time left against the game clock. A test enters a board, acts on the chest it finds
 * in a cell, then moves time with Pass so that clock and frames advance together. Entering a board
 * again stands for a restart, so chest pointers taken before it must not be used after it.
 */
#include "game/MainGame/Gameplay/Items/Special/TimerSpecialItem.h"

#include <gtest/gtest.h>

#include "tests/game/MainGame/Ad/AdRig.h"

#include "engine/core/Log.h"
#include "tests/game/MainGame/Gameplay/Items/Special/SpecialSession.h"

namespace game {
namespace {

class TimerSpecialItemTest : public ::testing::Test {
protected:
    // Looks the cell up at every call, so it stays right after a restart; the result is null once
    // the cell is empty or holds another type.
    TimerSpecialItem* Chest(int column = 0) { return t.At<TimerSpecialItem>(0, column); }
    void Enter() { t.Enter({{0, testing::Record("L1_Tea", 7)}, {2, testing::Record("L1_Tea", 7)}}); }

    testing::SpecialSession t;
};

TEST_F(TimerSpecialItemTest, TwoTapsWithinASecondStartTheTimerAndOnlyOneChestUnlocks) {
    Enter();
    {
        engine::LogCapture log;
        Chest()->OnPointerSecondClick();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, TimerSpecialItem::UNLOCK_FIRST_TEXT));
        t.Pass(1.1);  // the window closed: the next tap is a first one again
        log.Clear();
        Chest()->OnPointerSecondClick();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, TimerSpecialItem::UNLOCK_FIRST_TEXT));
        EXPECT_FALSE(Chest()->IsItemUnlocking());
    }
    // 0.5 s after the last first tap is inside the one-second window, so the next tap is the
    // second of a pair.
    t.Pass(0.5);
    Chest()->OnPointerSecondClick();
    EXPECT_TRUE(Chest()->IsItemUnlocking());
    EXPECT_TRUE(TimerSpecialItem::IsAnyTimerSpecialItemUnlocking());

    engine::LogCapture log;
    Chest()->OnPointerSecondClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, TimerSpecialItem::UNLOCKING_TEXT));
    // Two taps with no time between them would start this chest if the other one were not running.
    Chest(2)->OnPointerSecondClick();
    Chest(2)->OnPointerSecondClick();
    EXPECT_FALSE(Chest(2)->IsItemUnlocking());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, TimerSpecialItem::ONE_AT_A_TIME_TEXT));
    t.Select(Chest(2));
    EXPECT_TRUE(t.s.bar().UnlockGray());
    EXPECT_EQ(t.s.bar().Description(), "You can only unlock one item at a time.");

    // In storage the unlocking chest blocks nothing; out again it shows the time by the clock.
    TimerSpecialItem* first = Chest();
    first->OnEnterStorage();
    t.Pass(100);
    t.Select(Chest(2));
    EXPECT_FALSE(t.s.bar().UnlockGray());
    EXPECT_EQ(t.s.bar().Description(),
              "Tap on the unlock button to start unlocking this tea chest for exciting rewards!");
    first->OnExitStorage();
    // 3600 - 100: the timer ran on in storage, and the earlier passes came before it started.
    EXPECT_EQ(first->RemainingTimeToUnlock(), 3500);
}

TEST_F(TimerSpecialItemTest, WatchedAdsCutAQuarterOfTheTimerEachAndFourUnlockIt) {
    Enter();
    Chest()->StartTimerCoroutine();
    t.Select(Chest());
    ASSERT_TRUE(t.s.bar().AdShown());
    ASSERT_TRUE(t.s.bar().CostShown());
    EXPECT_EQ(t.s.bar().TimerSeconds(), 3600);
    testing::AdRig ads(testing::AdRig::Quick());
    t.Pass(0.3);  // the ads load
    // An ad shortens the wait by moving the start time back, here by 25 % of 3600 = 900 s.
    const double started = Chest()->PlayerData().clickedTime;
    t.s.bar().PressAd();
    EXPECT_EQ(Chest()->PlayerData().clickedTime, started);  // nothing before the ad has paid
    t.Pass(0.3);
    EXPECT_EQ(Chest()->PlayerData().clickedTime, started - 900);
    EXPECT_NEAR(Chest()->RemainingTimeToUnlock(), 2700, 1);
    // The skip price follows the time left: 20 x 2700 / 3600 = 15.
    EXPECT_EQ(t.s.bar().CostLabel(), "15 Gem");
    // With the first ad these make four cuts of 900 s, the whole 3600.
    for (int ad = 0; ad < 3; ++ad) {
        t.Pass(3.2);  // a shown unit is asked for again 3 s after its close
        Chest()->OnAdButtonClick();
        t.Pass(0.3);
    }
    EXPECT_LE(Chest()->RemainingTimeToUnlock(), 0);
    t.Pass(1.1);
    EXPECT_TRUE(Chest()->CanSpawn());
    EXPECT_FALSE(Chest()->IsItemUnlocking());
}

TEST_F(TimerSpecialItemTest, SkippingPaysTheSharedPriceAndARestartKeepsTheTimer) {
    Enter();
    Chest()->StartTimerCoroutine();
    t.Pass(3000);                               // 600 s left: 20 x 600 / 3600 = 3
    // Set on the device directly, so no frames run for this time. Pass keeps its own count, still
    // at 3000 s, so it is not used again in this test.
    t.device->SetMonotonicMillis(3300 * 1000);  // the game was closed for 300 s more
    t.Enter({{0, testing::Record("L1_Tea", 7)}});
    ASSERT_TRUE(Chest()->IsItemUnlocking());
    EXPECT_EQ(Chest()->RemainingTimeToUnlock(), 300);
    engine::json::Value saved = engine::json::Parse(t.s.SavedBoard().at("0").get<std::string>());
    EXPECT_EQ(saved.at("remainingDrops"), 0);
    EXPECT_EQ(saved.at("canSpawn"), false);
    EXPECT_EQ(saved.at("itemType"), 7);

    const int gems = t.Wallet("Gem");
    // 20 x 300 / 3600 is 1.67, and the fraction is dropped.
    EXPECT_EQ(Chest()->GetCurrentSkipCost(), RewardData("Gem", 1));
    Chest()->UnlockSpecialItem();
    EXPECT_EQ(t.Wallet("Gem"), gems - 1);
    EXPECT_TRUE(Chest()->CanSpawn());

    // One tap gives one item, so two taps empty a chest of two flowers.
    Chest()->OnPointerSecondClick();
    Chest()->OnPointerSecondClick();
    EXPECT_EQ(t.s.SavedBoard().at("0"), "");  // emptied: gone at once
    EXPECT_EQ(Chest(), nullptr);
}

TEST_F(TimerSpecialItemTest, TheTutorialsFreeUnlockOfANeverStartedChestLastsAcrossARestart) {
    Enter();
    Chest()->OnPurchaseItem();
    EXPECT_TRUE(Chest()->CanSpawn());
    // The start time stays negative because no timer ran; the open state has to survive the
    // restart without it.
    EXPECT_LT(Chest()->PlayerData().clickedTime, 0.0);
    t.Enter({{0, testing::Record("L1_Tea", 7)}});
    EXPECT_TRUE(Chest()->CanSpawn());
    Chest()->OnPointerSecondClick();
    EXPECT_EQ(Chest()->RemainingSpawnItemCount(), 1);
}

}  // namespace
}  // namespace game
