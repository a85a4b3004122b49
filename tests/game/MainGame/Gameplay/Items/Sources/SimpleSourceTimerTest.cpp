/*
 * Runs the cooldown timer through spawns and checks which cooldown starts, where the step index
 * ends up and what is written to the record. Spawns are counted against the current step, and
 * reaching its count starts that step's cooldown and moves on to the next, going round at the end.
 * Schedules come from Init or from a saved record with the can's definition.
 */
#include "game/MainGame/Gameplay/Items/Sources/SimpleSourceTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/game/MainGame/Gameplay/Items/Sources/SourceSession.h"

namespace game {
namespace {

ItemTimerData Step(int spawns, int seconds) {
    return ItemTimerData{spawns, seconds, RewardData("Gem", 20)};
}

TEST(SimpleSourceTimerTest, StepsStartTheirCooldownsInACycle) {
    SimpleSourceTimer timer;
    timer.Init({Step(3, 120), Step(1, 60)}, 1, 1);
    std::vector<int> started;
    engine::Subscription heard = timer.onStartTimer.Add([&](int seconds) { started.push_back(seconds); });
    for (int spawn = 0; spawn < 7; ++spawn)
        timer.OnItemSpawn();
    EXPECT_EQ(started, (std::vector<int>{120, 60, 120}));  // spawns 3, 4 and 7
    // The seventh spawn completes the first step again, so the count has just gone back to zero.
    EXPECT_EQ(timer.PlayerData().itemCount, 0);
    EXPECT_EQ(timer.RunningCoolDownTime(), 120);
}

TEST(SimpleSourceTimerTest, AShorterScheduleBringsTheIndexBackIntoRange) {
    SimpleSourceTimer timer;
    timer.Init({Step(1, 10), Step(1, 20), Step(1, 30)}, 1, 1);
    timer.OnItemSpawn();
    timer.OnItemSpawn();              // index now 2
    timer.Init({Step(1, 99)}, 2, 4);  // an order level with one step
    // Index 2 is past the end of the new single step, so this spawn has to use step 0. Moving on
    // from there wraps to 0 again.
    timer.OnItemSpawn();
    EXPECT_EQ(timer.RunningCoolDownTime(), 99);
    EXPECT_EQ(timer.PlayerData().currentTimerIndex, 0);
}

TEST(SimpleSourceTimerTest, ASavedIndexPastTheEndOfAChangedScheduleIsMended) {
    std::shared_ptr<BoardItemsDataSO> set = testing::SourceSet();
    auto can = std::dynamic_pointer_cast<const NewSimpleSourceItemDataSO>(set->FindBaseItemDataSO("L1_Can"));
    SimpleSourceTimer timer;
    // The can has one step, so index 5 is mended to 0, while the count of 2 is kept: one more
    // spawn makes the 3 that step needs.
    timer.LoadData(R"({"dataVersion":1,"currentLevel":1,"itemCount":2,"currentTimerIndex":5})", *can);
    EXPECT_EQ(timer.PlayerData().currentTimerIndex, 0);
    int started = 0;
    engine::Subscription heard = timer.onStartTimer.Add([&](int seconds) { started = seconds; });
    timer.OnItemSpawn();  // the third spawn of the only step
    EXPECT_EQ(started, 120);
}

TEST(SimpleSourceTimerTest, RecordRoundTrips) {
    SimpleSourceTimer timer;
    timer.Init({Step(3, 120)}, 1, 1);
    timer.OnItemSpawn();
    auto back = engine::json::Read<SimpleSourceTimer::TimerPlayerData>(timer.GetTimerPlayerData());
    EXPECT_EQ(back.itemCount, 1);
    EXPECT_EQ(back.dataVersion, 1);
    EXPECT_EQ(back.runningCoolDownTimerData.seconds, 0);  // zero fields before the first cooldown
}

}  // namespace
}  // namespace game
