/*
 * Checks how the handler turns scenario data and saved progress into offered tasks, a cost,
 * completed segments, rewards and edit buttons. Cases on hand-made data write progress with Done
 * and have the handler read it through Init or OnTaskCompleted. The current cost is also published
 * in a static of GameManager, which is compared with the handler's own answer. The last case loads
 * a shipped scenario through the story manager instead.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/TaskButton.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Tasks/StoryTaskWorld.h"

namespace game {
namespace {

using testing::Task;

/// A scenario whose room offers three tasks two at a time, whose character
/// has one in the salon and whose common data ends on the next scenario:
/// two segments (room 3, salon 1) before the last group.
class TaskHandlerTest : public testing::StoryTaskWorld {
protected:
    TaskHandlerTest() {
        room.tasks = {Task(0, 60, ENVIRONMENT_TYPE::ROOM), Task(1, 80, ENVIRONMENT_TYPE::ROOM),
                      Task(2, 100, ENVIRONMENT_TYPE::ROOM)};
        room.tasks[2]->rewards = {{"Coin", 10}};
        // Of all the tasks only task 1 has edit data, so it alone can end up with an edit button.
        room.tasks[1]->editButtonData = std::make_shared<TaskButtonDataSO>();
        room.groupTaskDatas = {{0, 2, {0, 1, 2}, {}}};
        character.tasks = {Task(3, 120, ENVIRONMENT_TYPE::SALON)};
        // The values are the group's number, its visible count and positions within this list's
        // own tasks: position 0 here is task 3.
        character.groupTaskDatas = {{1, 1, {0}, {}}};
        common.tasks = {Task(4, 50, ENVIRONMENT_TYPE::ROOM, OPERATION_TYPE::NEXT_SCENARIO)};
        common.groupTaskDatas = {{2, 1, {0}, {}}};
    }

    // Progress is kept per entity: task 3 goes into the character's record, and the rest,
    // including the common task 4, into the room's.
    void Done(std::set<int> tasks) {
        for (int task : tasks) {
            EntitySaveData& entity = task == 3 ? save->GetScenarioData(1).CharacterSaveData()
                                               : save->GetScenarioData(1).RoomSaveData();
            entity.UpdatePlayerProgress(task);
        }
    }
    void Init(std::vector<SegmentRewardData> rewards = {}) {
        // Unloading first drops what an earlier Init left behind, such as edit buttons, so the
        // helper can be called repeatedly.
        handler->OnScenarioUnload();
        handler->Init(1, &character, &room, &common, std::move(rewards));
    }
    std::vector<int> Offered() const {
        std::vector<int> indexes;
        for (const std::shared_ptr<TaskDataSO>& task : handler->GetPendingTasks())
            indexes.push_back(task->TaskIndex());
        return indexes;
    }

    TasksDataSO room, character, common;
};

TEST_F(TaskHandlerTest, TheOfferTakesUndoneTasksOfTheFirstGroupThatHasAnyUpToItsVisibleCount) {
    Catalog(2, {1, 2});
    struct Case {
        std::set<int> done;
        std::vector<int> offered;
        int cost;
        int completedSegments;
    };
    // With task 1 done, tasks 0 and 2 fill the two visible places and the cost is that of the
    // first, 60. Once 0, 1 and 2 are done the offer moves on to the salon's task 3. Finishing task
    // 4 leaves the segment count at 2, because the last group is not a segment.
    for (const Case& step : {Case{{}, {0, 1}, 60, 0}, Case{{0}, {1, 2}, 80, 0}, Case{{1}, {0, 2}, 60, 0},
                             Case{{0, 2}, {1}, 80, 0}, Case{{0, 1, 2}, {3}, 120, 1},
                             Case{{0, 1, 2, 3}, {4}, 50, 2}, Case{{0, 1, 2, 3, 4}, {}, 0, 2}}) {
        Done(step.done);
        Init();
        SCOPED_TRACE(::testing::PrintToString(step.done));
        EXPECT_EQ(Offered(), step.offered);
        EXPECT_EQ(handler->GetCurrentTaskCost(), step.cost);
        EXPECT_EQ(GameManager::MetaCurrentTaskCost, step.cost);
        EXPECT_EQ(handler->GetCompletedSegment(), step.completedSegments);
        EXPECT_EQ(handler->IsSegmentCompleted(0), step.completedSegments >= 1);
        // Progress adds up, so without this reset the case {1} would start with task 0 done as
        // well.
        save->GetScenarioData(1) = ScenarioSaveData();
    }
}

TEST_F(TaskHandlerTest, ANextScenarioTaskCanOnlyBePaidWhileTheNextScenarioExists) {
    Done({0, 1, 2, 3});
    Catalog(1, {1});
    Init();
    ASSERT_EQ(Offered(), std::vector<int>{4});
    EXPECT_FALSE(handler->CanPerformTask(*common.tasks[0]));
    // The task stays in the offer, but one that cannot be paid counts as costing 0.
    EXPECT_EQ(handler->GetCurrentTaskCost(), 0);
    EXPECT_EQ(GameManager::MetaCurrentTaskCost, 0);

    // No Init follows, so the catalog is looked up at the time of each call.
    Catalog(2, {1});
    EXPECT_TRUE(handler->CanPerformTask(*common.tasks[0]));
    EXPECT_EQ(handler->GetCurrentTaskCost(), 50);
}

TEST_F(TaskHandlerTest, DoneTasksWithEditDataLeaveEditButtonsAndAFinishedScenarioBuildsNoOffer) {
    Done({0, 1});
    save->playerData.UnlockScenario(2);  // scenario 1 is behind the player: a visit
    Init();
    EXPECT_TRUE(handler->GetPendingTasks().empty());
    EXPECT_TRUE(handler->taskGroups.empty());
    ASSERT_EQ(handler->FloaterItems().size(), 1u);
    // Tasks 0 and 1 are both done, but only 1 has edit data. Task 2 is still undone, yet a visit
    // offers nothing.
    EXPECT_EQ(handler->FloaterItems()[0].Get()->taskData->TaskIndex(), 1);

    // Deactivating hides the button but keeps it in the list; only unloading empties the list.
    handler->OnScenarioDeactivated();
    EXPECT_FALSE(handler->FloaterItems()[0].Get()->gameObject().activeSelf());
    handler->OnScenarioActivated();
    EXPECT_TRUE(handler->FloaterItems()[0].Get()->gameObject().activeSelf());
    handler->OnScenarioUnload();
    EXPECT_TRUE(handler->FloaterItems().empty());
}

TEST_F(TaskHandlerTest, PayingTheTaskThatEndsASegmentCreditsTheSegmentsRewardsThenItsOwn) {
    Catalog(2, {1, 2});
    Done({0});
    // Rewards are keyed by segment: 3 gems for the room (0) and 7 for the salon (1).
    Init({{0, {{"Gem", 3}}}, {1, {{"Gem", 7}}}});
    // A task inside a segment pays only its own rewards.
    Done({1});
    handler->HandleTaskRewards(*room.tasks[1]);
    EXPECT_EQ(wallet->GetRewardValue("Gem"), 0);
    EXPECT_TRUE(handler->currentSegmentRewards.empty());

    Done({2});  // paid: its index is in the progress before the reward step
    handler->HandleTaskRewards(*room.tasks[2]);
    EXPECT_EQ(wallet->GetRewardValue("Gem"), 3);
    EXPECT_EQ(wallet->GetRewardValue("Coin"), 10);
    // The gems are already in the wallet; this list only keeps them to be shown when the task
    // closes.
    EXPECT_EQ(handler->currentSegmentRewards, (std::vector<RewardData>{{"Gem", 3}}));

    // Closing it shows them (straight to the segment's dialogue without a reward popup), then calls back.
    int called = 0;
    handler->OnTaskCompleted(room.tasks[2], [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_TRUE(handler->currentSegmentRewards.empty());
    // Closing the task also rebuilds the offer, which moves on to the salon.
    EXPECT_EQ(Offered(), std::vector<int>{3});

    // The salon's one task ends the second segment.
    Done({3});
    handler->HandleTaskRewards(*character.tasks[0]);
    // 3 gems from the room plus 7 from the salon.
    EXPECT_EQ(wallet->GetRewardValue("Gem"), 10);
}

TEST_F(TaskHandlerTest, ClosingATaskWithEditDataGivesItItsEditButton) {
    Catalog(2, {1, 2});
    Init();
    ASSERT_TRUE(handler->FloaterItems().empty());
    // Progress is written after Init, so the button and the new offer can only come from
    // OnTaskCompleted.
    Done({1});
    bool called = false;
    handler->OnTaskCompleted(room.tasks[1], [&] { called = true; });
    EXPECT_TRUE(called);
    ASSERT_EQ(handler->FloaterItems().size(), 1u);
    EXPECT_EQ(Offered(), (std::vector<int>{0, 2}));
}

/// Scenario 1 of the shipped packs through the player's loader.
class ShippedTaskHandlerTest : public testing::ShippedStoryWorld {};

TEST_F(ShippedTaskHandlerTest, LoadingTheFirstScenarioOffersItsFirstTaskAtItsCost) {
    // The handler must be on the player's object before the load, because the load initialises it;
    // the test never calls Init itself.
    TaskHandler& tasks = player->gameObject().AddComponent<TaskHandler>();
    bool loaded = false;
    manager->LoadScenario(
        1, false, *player, [&] { loaded = true; }, true);
    // Loading finishes over time, so the offer may be read only after the callback; a failed wait
    // stops the case here.
    ASSERT_TRUE(Await([&] { return loaded; }));
    ASSERT_EQ(tasks.GetPendingTasks().size(), 1u);
    EXPECT_EQ(tasks.GetPendingTasks()[0]->taskTitle, "Clear away the moving boxes");
    EXPECT_EQ(GameManager::MetaCurrentTaskCost, 60);
    EXPECT_EQ(tasks.taskSegments.size(), 3u);  // room, salon, wardrobe before the last group
    EXPECT_EQ(GameManager::MetaSegmentIndex, 0);
    EXPECT_EQ(TaskHandler::PlayerTaskHandler(), &tasks);
}

}  // namespace
}  // namespace game
