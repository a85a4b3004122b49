/*
 * Checks the bus that carries task events, the wallet that raises currency events on it, and the
 * Task objects that listen to it. The fixture builds a wallet session and registers one recorder
 * for six currency events, so a test can change a balance and compare what was heard. Other tests
 * raise events on the bus directly, with their own listeners or with a Task over a shared player
 * record. Listeners are registered under an owner address, and that same address removes them.
 */
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/Task.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

// Defaulted equality lets whole vectors of these be compared, so order, ids and sizes are checked
// together.
struct Heard {
    TaskID id;
    int value;
    bool operator==(const Heard&) const = default;
};

class TaskEngineTest : public ::testing::Test {
protected:
    TaskEngineTest() {
        engine::Prefs::Use(nullptr);
        session = std::make_unique<testing::WalletSession>();
        // Only these six ids are recorded, so raises of Merge or ServeOrder leave the list
        // untouched.
        for (TaskID id : {TaskID::CoinSpend, TaskID::CoinEarn, TaskID::GemSpend, TaskID::GemEarn,
                          TaskID::EnergyEarn, TaskID::EnergySpend})
            bus().RegisterAction(id, this, [this, id](const BaseTaskTriggerData& payload) {
                heard.push_back({id, payload.value});
            });
    }
    ~TaskEngineTest() override { engine::Prefs::Use(nullptr); }
    TaskEngine& bus() { return *session->bus; }
    DataManager& wallet() { return *session->wallet; }

    std::unique_ptr<testing::WalletSession> session;
    std::vector<Heard> heard;
};

TEST_F(TaskEngineTest, WalletChangesAreAnnouncedWithTheirSize) {
    // The rows form a chain per currency: each `from` is the balance the row before left behind,
    // so they can't be reordered. Coin going from 100 to 40 adds -60 and is heard as CoinSpend
    // with 60: the sign picks the id and the value carries the size. A change of zero raises
    // nothing.
    struct Case {
        const char* id;
        int from, to;
        std::vector<Heard> expected;
    } cases[] = {
        {"Coin", 100, 40, {{TaskID::CoinSpend, 60}}},   {"Coin", 40, 40, {}},
        {"Coin", 40, 45, {{TaskID::CoinEarn, 5}}},      {"Gem", 20, 19, {{TaskID::GemSpend, 1}}},
        {"Gem", 19, 30, {{TaskID::GemEarn, 11}}},       {"Energy", 50, 55, {{TaskID::EnergyEarn, 5}}},
        {"Energy", 55, 54, {{TaskID::EnergySpend, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.from) + "->" + std::to_string(c.to));
        // Stops the test if the chain is broken, since later rows would start from a wrong
        // balance.
        ASSERT_EQ(wallet().GetRewardValue(c.id), c.from);
        heard.clear();
        wallet().AddRewardValue(c.id, c.to - c.from, false);
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(TaskEngineTest, SpendIsRaisedBeforeTheWalletIsSaved) {
    // Stays -1 if the listener is not called, which no expected balance matches.
    int storedWhenHeard = -1;
    // The variable's address is the owner here, so this listener stands beside the fixture's own
    // one for CoinSpend.
    bus().RegisterAction(TaskID::CoinSpend, &storedWhenHeard, [&](const BaseTaskTriggerData&) {
        // The stored value is JSON whose "Currency" member is itself JSON text, hence the second
        // parse below.
        engine::json::Value synced = engine::json::Parse(engine::Prefs::GetString("CurrencyDataManager"));
        storedWhenHeard =
            engine::json::Parse(synced["Currency"].get<std::string>())["Coin"]["value"].get<int>();
    });
    wallet().SubtractRewardValue("Coin", 60, false);
    EXPECT_EQ(storedWhenHeard, testing::kCoins);
}

TEST_F(TaskEngineTest, ListenerThatDeregistersItselfDoesNotStopTheOthersOfTheRaise) {
    // Only the addresses of a and b matter: they are two distinct owners.
    int a = 0, b = 0, heardByB = 0;
    // Removes its own entry while the raise is still going through the listeners. If that made the
    // raise skip the next one, b would miss the first Merge and count 1 instead of 2.
    bus().RegisterAction(TaskID::Merge, &a,
                         [&](const BaseTaskTriggerData&) { bus().DeregisterAction(TaskID::Merge, &a); });
    bus().RegisterAction(TaskID::Merge, &b, [&](const BaseTaskTriggerData&) { ++heardByB; });
    bus().InvokeAction(TaskID::Merge, BaseTaskTriggerData{});
    bus().InvokeAction(TaskID::Merge, BaseTaskTriggerData{});
    bus().InvokeAction(TaskID::ServeOrder, BaseTaskTriggerData{});  // no listeners: nothing
    EXPECT_EQ(heardByB, 2);
}

TEST_F(TaskEngineTest, TitleJoinsPrefixAndPostfixWithOneSpace) {
    // The last two fields are the prefix and the postfix. The space is added even when one is
    // empty, so an empty prefix gives " ads" and an id without an entry gives a lone space.
    bus()._taskEngineDataSO.taskEngineDataList = {{TaskID::Merge, "merge", "Merge", "items"},
                                                  {TaskID::WatchAds, "ad", "", "ads"}};
    EXPECT_EQ(bus().GetTaskTitle(TaskID::Merge), "Merge items");
    EXPECT_EQ(bus().GetTaskTitle(TaskID::WatchAds), " ads");
    EXPECT_EQ(bus().GetTaskTitle(TaskID::BurstBubbles), " ");  // no entry
}

TEST_F(TaskEngineTest, TaskReachingItsTargetIsClaimedInOrderAndStopsListening) {
    // Target 5, progress 4. The record is shared with the task, so the test sees the task's
    // changes through `data`.
    auto data = std::make_shared<TaskPlayerData>(
        TaskPlayerData{TaskID::Merge, TaskState::Running, 5, 4, RewardPlayerData{"Gem", 2}});
    Task task(data);
    std::vector<std::string> calls;
    task.updateProgress = [&](TaskID, int current, int target) {
        calls.push_back("progress " + std::to_string(current) + "/" + std::to_string(target));
    };
    task.onTaskStateChanged = [&] { calls.push_back("state"); };
    task.onComplete = [&](const TaskPlayerData& done) {
        calls.push_back("complete " + std::to_string(done.taskCurrentProgress));
    };
    task.onRewardClaim = [&] { calls.push_back("reward"); };
    task.onDataChanged = [&] { calls.push_back("data"); };

    BaseTaskTriggerData three;
    three.value = 3;
    // 4 + 3 = 7 passes the target and is kept as 7, not cut to 5. The second raise would make it
    // 10 if the task still listened.
    bus().InvokeAction(TaskID::Merge, three);
    bus().InvokeAction(TaskID::Merge, three);
    EXPECT_EQ(data->taskCurrentProgress, 7);
    EXPECT_TRUE(task.IsClaimed());
    // The list covers both raises: progress is told first, and completion comes before the reward
    // claim.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"progress 7/5", "state", "complete 7", "reward", "data", "data"}));
}

TEST_F(TaskEngineTest, TaskMadeFromAClaimedRecordNeverListens) {
    auto data = std::make_shared<TaskPlayerData>(TaskPlayerData{TaskID::Merge, TaskState::Claimed, 5, 5, {}});
    Task task(data);
    bus().InvokeAction(TaskID::Merge, BaseTaskTriggerData{});
    EXPECT_EQ(data->taskCurrentProgress, 5);
    {
        // A running task listens, and this one dies at the end of the block. Its registration has
        // to go with it, or the raise below would call into a destroyed object.
        Task gone(
            std::make_shared<TaskPlayerData>(TaskPlayerData{TaskID::Merge, TaskState::Running, 9, 0, {}}));
    }
    EXPECT_NO_FATAL_FAILURE(
        bus().InvokeAction(TaskID::Merge, BaseTaskTriggerData{}));  // a dead task is not called
}

}  // namespace
}  // namespace game
