/*
 * Tests daily tasks from loading their sets to paying out, with a real action bus, wallet, store
 * and analytics around the manager. Actions raised on the bus advance the tasks of the day's set;
 * a finished task pays its own reward at once, and a finished set allows one grand reward.
 * Initialize compares the saved day with the game date and either keeps the progress or pays what
 * is owed and rolls to the next set. Most checks read the saved record back from the store, so
 * they cover saving as well as the live state. The last test stands apart and checks that the
 * asset loader rejects bad sets.
 */
#include "game/MainGame/Features/DailyTask/DailyTaskManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/clock/Clock.h"
#include "engine/clock/FakeClock.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"
#include "tests/support/AnalyticsRecorder.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Three sets: set 0 earns coins and merges, set 1 serves, set 2 pops a bubble.
constexpr const char* kSets = R"({
  "isEnable": true, "unlockLevel": 1,
  "dailyTaskSets": [
    {"dailyTasks": [
       {"taskID": 2, "taskTotalProgress": 100, "rewardData": {"rewardId": {"stringId": "Gem"}, "quantity": 5}},
       {"taskID": 9, "taskTotalProgress": 2, "rewardData": {"rewardId": {"stringId": "Energy"}, "quantity": 10}}],
     "completionRewards": [{"rewardId": {"stringId": "Gem"}, "quantity": 10},
                           {"rewardId": {"stringId": "Note"}, "quantity": 2},
                           {"rewardId": {"stringId": "Gem"}, "quantity": 4}],
     "giftboxSprite": "A", "giftboxBoxSprite": "A"},
    {"dailyTasks": [{"taskID": 7, "taskTotalProgress": 1, "rewardData": {"rewardId": {"stringId": "Coin"}, "quantity": 1}}],
     "completionRewards": [{"rewardId": {"stringId": "Note"}, "quantity": 1}],
     "giftboxSprite": "B", "giftboxBoxSprite": "B"},
    {"dailyTasks": [{"taskID": 11, "taskTotalProgress": 1, "rewardData": {"rewardId": {"stringId": "Coin"}, "quantity": 1}}],
     "completionRewards": [{"rewardId": {"stringId": "Note"}, "quantity": 1}],
     "giftboxSprite": "C", "giftboxBoxSprite": "C"}
  ]
})";

// Parses the text with the asset's own loader, so the sets used by the tests pass the same checks
// as real content. Each call makes a new object, which lets a test change a field such as the
// unlock level without touching other tests.
std::shared_ptr<DailyTaskDataSO> Asset(const char* text = kSets) {
    return std::make_shared<DailyTaskDataSO>(
        DailyTaskDataSO::Load(engine::ContentFile::FromText("DailyTask/DailyTaskDataSO", text)));
}

class DailyTaskManagerTest : public ::testing::Test {
protected:
    DailyTaskManagerTest() {
        engine::Prefs::Use(nullptr);
        engine::Clock::Use(device);
        session = std::make_unique<testing::WalletSession>();
        // These words make up the task text in analytics: verb, target and noun give "Earn 100
        // Coins" for the coin task.
        session->bus->_taskEngineDataSO.taskEngineDataList = {{TaskID::CoinEarn, "Coin", "Earn", "Coins"}};
        engine::GameObject& managers = engine::GameObject::Create("Managers");
        managers.SetActive(false);  // the analytics switch is read as it wakes
        managers.AddComponent<CoroutineRunner>();
        managers.AddComponent<AnalyticsManager>().isEnable = true;
        managers.AddComponent<GlobalDataSavingManager>();
        manager = &managers.AddComponent<DailyTaskManager>();
        manager->_dailyTaskDataSO = Asset();
        // Waking the object comes after the switch and the task asset are set, so components that
        // read them as they wake find them ready.
        managers.SetActive(true);
        analytics.Install();
        // The game date is set separately from the device clock, and the tests move only the game
        // date afterwards.
        OnDay(2024, 5, 1);
    }
    ~DailyTaskManagerTest() override {
        // Objects of the session go before the clock and the store they use are replaced.
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    void OnDay(int year, int month, int day, int hour = 10) {
        // The default hour is 10:00, which leaves 14 hours to midnight; only the date part decides
        // whether a new day has come.
        CustomTime::startTime = DateTime(year, month, day, hour, 0, 0, 0, DateTimeKind::Utc);
        CustomTime::SetTickTime();
    }
    DataManager& wallet() { return *session->wallet; }
    DailyTaskSystemPlayerData Saved() {
        // Reads the record from the store rather than from the manager, so a change that was not
        // saved shows up as a failure.
        return engine::json::Read<DailyTaskSystemPlayerData>(engine::Prefs::GetString("DailyTaskPlayerData"));
    }
    void Raise(TaskID id, int value) {
        BaseTaskTriggerData payload;
        payload.value = value;
        session->bus->InvokeAction(id, payload);
    }
    // Meets both targets of set 0 exactly, 100 coins and 2 merges. Each task pays its own reward
    // on the way, and the grand reward stays unclaimed.
    void FinishSetZero() {
        Raise(TaskID::CoinEarn, 100);
        Raise(TaskID::Merge, 2);
    }
    std::string TaskParameterOf(const char* event) {
        // Gives the parameter of the first event with that name, or an empty string if none was
        // recorded.
        for (const engine::json::Value& line : analytics.Events())
            if (line["event"] == event) return line["parameters"]["Daily TaskId"].get<std::string>();
        return "";
    }

    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc));
    std::unique_ptr<testing::WalletSession> session;
    DailyTaskManager* manager = nullptr;
    AnalyticsRecorder analytics;
};

TEST_F(DailyTaskManagerTest, ThreeSetsRotateOverSixDaysAndTheSameDayKeepsProgress) {
    std::vector<int> seen;
    for (int day = 1; day <= 6; ++day) {
        OnDay(2024, 5, day);
        manager->Initialize();
        seen.push_back(Saved().currentTaskSetIndex);
    }
    // Set 0 is used once, on the first day. From then on the rotation goes back to set 1 after the
    // last set, so 1 and 2 alternate.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 1, 2, 1}));

    // Set 1 of 2024-05-06: a step counted, then another start on the same date.
    Raise(TaskID::ServeOrder, 0);
    manager->Initialize();
    EXPECT_EQ(Saved().currentTaskSetIndex, 1);
    Raise(TaskID::ServeOrder, 1);  // the rebuilt set counts; the old one no longer does
    EXPECT_EQ(Saved().setPlayerData.tasks.at(0)->taskState, TaskState::Claimed);
    // The target of this task is 1. A progress of 1 and not 2 shows that the set built by the
    // earlier Initialize did not count along.
    EXPECT_EQ(Saved().setPlayerData.tasks.at(0)->taskCurrentProgress, 1);
}

TEST_F(DailyTaskManagerTest, AStepPastTheTargetFinishesTheTaskAndPaysItsRewardAtOnce) {
    manager->Initialize();
    const int gems = wallet().GetRewardValue("Gem");
    Raise(TaskID::CoinEarn, 150);
    const DailyTaskSystemPlayerData saved = Saved();
    EXPECT_EQ(saved.setPlayerData.tasks.at(0)->taskState, TaskState::Claimed);
    // Progress keeps the full 150 and is not cut back to the target of 100, while the reward is
    // still the single 5 gems.
    EXPECT_EQ(saved.setPlayerData.tasks.at(0)->taskCurrentProgress, 150);
    EXPECT_EQ(wallet().GetRewardValue("Gem"), gems + 5);
    EXPECT_EQ(TaskParameterOf("Daily_Task_Complete"), "Earn 100 Coins");
    EXPECT_EQ(manager->GetNumberOfRemainingTask(), 1);
    // A step after the finish changes nothing.
    Raise(TaskID::CoinEarn, 10);
    EXPECT_EQ(Saved().setPlayerData.tasks.at(0)->taskCurrentProgress, 150);
}

TEST_F(DailyTaskManagerTest, TheGrandRewardIsPaidWholeOnceAndOnlyWhenEveryTaskIsDone) {
    manager->Initialize();
    Raise(TaskID::CoinEarn, 100);
    // Read after the coin task has paid its 5 gems, so the comparisons below see the grand reward
    // alone.
    const int gems = wallet().GetRewardValue("Gem"), notes = wallet().GetRewardValue("Note");
    EXPECT_TRUE(manager->ClaimGrandReward().empty());  // one task still running
    EXPECT_EQ(wallet().GetRewardValue("Gem"), gems);
    EXPECT_FALSE(Saved().setPlayerData.isClaimed);

    Raise(TaskID::Merge, 2);
    const int energyGems = wallet().GetRewardValue("Gem");
    const std::vector<RewardData> paid = manager->ClaimGrandReward();
    // The set lists gems twice, 10 and 4, with notes between them. The payout merges equal rewards
    // into one entry of 14, placed where the first stood.
    EXPECT_EQ(paid, (std::vector<RewardData>{{"Gem", 14}, {"Note", 2}}));
    EXPECT_EQ(wallet().GetRewardValue("Gem"), energyGems + 14);
    EXPECT_EQ(wallet().GetRewardValue("Note"), notes + 2);
    EXPECT_TRUE(Saved().setPlayerData.isClaimed);
    EXPECT_TRUE(manager->IsFinalRewardCollected());

    EXPECT_TRUE(manager->ClaimGrandReward().empty());  // a second tap pays nothing
    EXPECT_EQ(wallet().GetRewardValue("Gem"), energyGems + 14);

    // Claimed: the next day pays nothing more.
    OnDay(2024, 5, 2);
    // The claimed flag saved with the old set is what stops the roll to 2 May from paying the
    // grand reward a second time.
    manager->Initialize();
    EXPECT_EQ(wallet().GetRewardValue("Gem"), energyGems + 14);
    EXPECT_EQ(Saved().currentTaskSetIndex, 1);
}

TEST_F(DailyTaskManagerTest, ANewDayPaysAnUnclaimedGrandRewardMergedAndSavesTheNextSetWithIt) {
    manager->Initialize();
    FinishSetZero();
    // Taken after the tasks have paid their own rewards, so the rise of 14 gems and 2 notes below
    // comes from the day change.
    const int gems = wallet().GetRewardValue("Gem"), notes = wallet().GetRewardValue("Note");
    OnDay(2024, 5, 2);
    manager->Initialize();
    EXPECT_EQ(wallet().GetRewardValue("Gem"), gems + 14);
    EXPECT_EQ(wallet().GetRewardValue("Note"), notes + 2);
    const DailyTaskSystemPlayerData saved = Saved();
    EXPECT_EQ(saved.currentTaskSetIndex, 1);
    // The saved day is the bare date at midnight, without the 10:00 of the game clock, so starts
    // at other hours of that date compare equal.
    EXPECT_EQ(saved.currentDay, DateTime(2024, 5, 2));
    EXPECT_FALSE(saved.setPlayerData.isClaimed);
    ASSERT_EQ(saved.setPlayerData.tasks.size(), 1u);
    EXPECT_EQ(saved.setPlayerData.tasks[0]->taskState, TaskState::Running);

    // Tasks left undone: a later day pays nothing, an earlier date (a moved device clock) also rolls.
    const int after = wallet().GetRewardValue("Gem");
    // The roll asks whether the date differs, not whether it is later, so going back to 20 April
    // still moves from set 1 to set 2. Set 1's task was not done, so nothing is owed.
    OnDay(2024, 4, 20);
    manager->Initialize();
    EXPECT_EQ(wallet().GetRewardValue("Gem"), after);
    EXPECT_EQ(Saved().currentTaskSetIndex, 2);
}

TEST_F(DailyTaskManagerTest, ASavedSetIndexOutsideTheListGoesOnThroughTheRotationsRule) {
    struct Case {
        int saved, expected;
    } cases[] = {{7, 1}, {3, 1}, {-4, 0}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        DailyTaskSystemPlayerData stored;
        stored.currentTaskSetIndex = c.saved;
        // This is the fixture's current date, so Initialize corrects the index without rolling to
        // a new day.
        stored.currentDay = DateTime(2024, 5, 1);
        // A merge task with 3 steps done, which is not one of the tasks of sets 1 or 2; finding
        // its progress afterwards shows that the saved tasks were kept.
        stored.setPlayerData.tasks = {std::make_shared<TaskPlayerData>(
            TaskPlayerData{TaskID::Merge, TaskState::Running, 5, 3, {"Coin", 1}})};
        engine::Prefs::SetString("DailyTaskPlayerData", engine::json::Write(stored));
        manager->Initialize();
        EXPECT_EQ(manager->CurrentTaskSetIndex(), c.expected);
        EXPECT_EQ(Saved().currentTaskSetIndex, c.expected);
        EXPECT_EQ(Saved().setPlayerData.tasks.at(0)->taskCurrentProgress, 3);  // the day's progress is kept
        ASSERT_NE(manager->CurrentTaskSet(), nullptr);
    }
}

TEST_F(DailyTaskManagerTest, TheQueriesAnswerTheTimeToMidnightAndTheTasksLeft) {
    // Before Initialize the queries must answer with zero or false instead of relying on a loaded
    // set.
    EXPECT_EQ(manager->GetRemainingRefreshTime().TotalSeconds(), 0.0);  // nothing loaded yet
    EXPECT_EQ(manager->GetNumberOfRemainingTask(), 0);
    EXPECT_FALSE(manager->IsFinalRewardCollected());
    manager->Initialize();
    EXPECT_EQ(manager->EndTime(), DateTime(2024, 5, 2));
    // From 10:00 to the following midnight is 14 hours, or 50400 seconds.
    EXPECT_EQ(manager->GetRemainingRefreshTime().TotalSeconds(), 14 * 3600.0);
    EXPECT_EQ(manager->GetNumberOfRemainingTask(), 2);
    EXPECT_EQ(manager->GetNumberOfUnclaimedTask(), 0);
    OnDay(2024, 5, 2, 1);  // past midnight, no roll yet
    // At 01:00 the next day the end time is still the midnight before, so the answer is minus one
    // hour; the value is not held at zero.
    EXPECT_EQ(manager->GetRemainingRefreshTime().TotalSeconds(), -3600.0);
}

TEST_F(DailyTaskManagerTest, BelowTheUnlockLevelNothingIsLoadedOrCounted) {
    manager->_dailyTaskDataSO->unlockLevel = 7;
    manager->Initialize();
    EXPECT_FALSE(manager->IsSystemActive());
    EXPECT_FALSE(engine::Prefs::HasKey("DailyTaskPlayerData"));
    manager->OnLevelChange(6);
    EXPECT_FALSE(manager->IsSystemActive());
    // The wallet gets the new level before the notice is sent, so the level passed in and the
    // level stored agree when the system starts.
    DataManager::SetExperienceLevel(7);
    manager->OnLevelChange(7);
    EXPECT_TRUE(manager->IsSystemActive());
    // The refused attempts saved nothing, so this counts as the first start and begins with set 0.
    EXPECT_EQ(Saved().currentTaskSetIndex, 0);
}

// Each case breaks the asset in a different place, and the error has to name both the asset and
// the path of the field, with indexes counted from 0. The first has a single set, too few for the
// rotation; the second leaves out a sprite in its second set; the third has a task target of 0.
TEST(DailyTaskDataSOTest, BadSetsNameTheAssetAndTheField) {
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"dailyTaskSets": [{"dailyTasks": [{"taskID": 2, "taskTotalProgress": 1,
            "rewardData": {"rewardId": {"stringId": "Gem"}, "quantity": 1}}],
            "completionRewards": [{"rewardId": {"stringId": "Gem"}, "quantity": 1}],
            "giftboxSprite": "A", "giftboxBoxSprite": "A"}]})",
         "dailyTaskSets"},
        {R"({"dailyTaskSets": [
            {"dailyTasks": [{"taskID": 2, "taskTotalProgress": 1, "rewardData": {"rewardId": {"stringId": "Gem"}, "quantity": 1}}],
             "completionRewards": [{"rewardId": {"stringId": "Gem"}, "quantity": 1}], "giftboxSprite": "A", "giftboxBoxSprite": "A"},
            {"dailyTasks": [{"taskID": 2, "taskTotalProgress": 1, "rewardData": {"rewardId": {"stringId": "Gem"}, "quantity": 1}}],
             "completionRewards": [{"rewardId": {"stringId": "Gem"}, "quantity": 1}], "giftboxBoxSprite": "A"}]})",
         "dailyTaskSets[1].giftboxSprite"},
        {R"({"dailyTaskSets": [
            {"dailyTasks": [{"taskID": 2, "taskTotalProgress": 0, "rewardData": {"rewardId": {"stringId": "Gem"}, "quantity": 1}}],
             "completionRewards": [{"rewardId": {"stringId": "Gem"}, "quantity": 1}], "giftboxSprite": "A", "giftboxBoxSprite": "A"},
            {"dailyTasks": [{"taskID": 2, "taskTotalProgress": 1, "rewardData": {"rewardId": {"stringId": "Gem"}, "quantity": 1}}],
             "completionRewards": [{"rewardId": {"stringId": "Gem"}, "quantity": 1}], "giftboxSprite": "A", "giftboxBoxSprite": ""}]})",
         "dailyTaskSets[0].dailyTasks[0].taskTotalProgress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            DailyTaskDataSO::Load(engine::ContentFile::FromText("DailyTask/DailyTaskDataSO", c.text));
            // Reached only if the load did not throw, so an accepted bad asset fails its case and
            // the loop still goes on to the next one.
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentError& error) {
            const std::string message = error.what();
            // The asset name and the field are checked apart, so the wording around them is free
            // to change.
            EXPECT_NE(message.find("DailyTask/DailyTaskDataSO"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace game
