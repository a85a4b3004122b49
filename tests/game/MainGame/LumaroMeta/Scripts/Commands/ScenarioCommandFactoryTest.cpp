/*
 * Checks that a scenario-level task is turned into the right command and wired to the player's
 * save. GenerateCommand reads the task's group type and operation list and leaves its result in
 * the task's own TaskCommand, which the tests then inspect or play. A single operation gives its
 * own command and a sequential group wraps several, while several operations without a group type
 * give null. Item operations and an empty list end in a std::logic_error instead. The last test
 * builds its commands directly, without the factory.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioCommandFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Commands/NextScenarioCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/RevealCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/SequentialCommandGroup.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

/// A factory on the story manager's object, a player at scenario 2 and that
/// scenario's room and character data.
class ScenarioCommandFactoryTest : public testing::StoryManagerWorld {
protected:
    ScenarioCommandFactoryTest() {
        room->name = "room2";
        character->name = "char2";
        save->playerData.UnlockScenario(2);
    }

    // The operations carry a type and no items, since the reveal and next-scenario commands work
    // on the whole scenario.
    static TaskDataSO Task(int index, GROUP_OPERATION_TYPE group, std::vector<OPERATION_TYPE> types) {
        TaskDataSO task;
        task.taskLevel.taskIndex = index;
        task.taskTitle = "Task " + std::to_string(index);
        task.operationGroupData.groupOperationType = group;
        for (OPERATION_TYPE type : types)
            task.operationGroupData.taskOperationsData.push_back({type, {}});
        return task;
    }
    void Generate(TaskDataSO& task) {
        // The task goes in by non-const reference because the finished command comes back through
        // its TaskCommand field.
        factory->GenerateCommand(task, room, character, save->GetScenarioData(2));
    }

    ScenarioCommandFactory* factory = &Spawn<ScenarioCommandFactory>("LumaroManager");
    // Created by the member initialiser, which runs before the constructor body, where both names
    // are already written.
    std::shared_ptr<ScenarioEntitySO> room = std::make_shared<ScenarioEntitySO>();
    std::shared_ptr<ScenarioEntitySO> character = std::make_shared<ScenarioEntitySO>();
};

TEST_F(ScenarioCommandFactoryTest, CommonTasksGetTheirCommandsBoundToTheCharacterRecordAndTheirTask) {
    // The checks compare addresses, not contents: a command bound to a copy of the record would
    // write its progress where the save never sees it.
    EntitySaveData* characterRecord = &save->GetScenarioData(2).CharacterSaveData();
    TaskDataSO next = Task(7, GROUP_OPERATION_TYPE::NONE, {OPERATION_TYPE::NEXT_SCENARIO});
    Generate(next);
    auto* ending = dynamic_cast<NextScenarioCommand*>(next.TaskCommand.get());
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->taskIndex, 7);
    EXPECT_EQ(ending->scenarioIndexToEnd, 2);
    EXPECT_EQ(ending->playerData, &save->playerData);
    EXPECT_EQ(ending->TargetEntitySaveData, characterRecord);

    TaskDataSO show = Task(6, GROUP_OPERATION_TYPE::NONE, {OPERATION_TYPE::REVEAL});
    Generate(show);
    auto* revealing = dynamic_cast<RevealCommand*>(show.TaskCommand.get());
    ASSERT_NE(revealing, nullptr);
    EXPECT_EQ(revealing->roomSO, room);
    EXPECT_EQ(revealing->characterSO, character);
    EXPECT_EQ(revealing->TargetEntitySaveData, characterRecord);
    int calls = 0;
    revealing->ExecuteCommand([&] { ++calls; });
    // No frame has run yet, so the reveal command calls back within ExecuteCommand.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(reveal->room, room);
    revealing->UpdateSaveState();
    // Only 6 is present: the command for task 7 was built above but its save step never ran.
    EXPECT_EQ(StoredSave().GetScenarioSaveData(2).CharacterSaveData().PlayerProgressHash(),
              (std::set<int>{6}));

    TaskDataSO both =
        Task(8, GROUP_OPERATION_TYPE::SEQUENTIAL, {OPERATION_TYPE::REVEAL, OPERATION_TYPE::NEXT_SCENARIO});
    Generate(both);
    auto* group = dynamic_cast<SequentialCommandGroup*>(both.TaskCommand.get());
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->commands.size(), 2u);
    EXPECT_EQ(group->taskIndex, 8);
    // The members of a group carry the group's task index too, not just the group itself.
    EXPECT_EQ(group->commands[1]->taskIndex, 8);
    EXPECT_EQ(group->TargetEntitySaveData, characterRecord);

    // The same two operations as the sequential task, but with no group type. The result is a null
    // command and no exception, so whoever plays a task has to allow for null.
    TaskDataSO loose =
        Task(9, GROUP_OPERATION_TYPE::NONE, {OPERATION_TYPE::REVEAL, OPERATION_TYPE::NEXT_SCENARIO});
    Generate(loose);
    EXPECT_EQ(loose.TaskCommand, nullptr);
}

TEST_F(ScenarioCommandFactoryTest, ATaskOfAnEntityOrWithoutOperationsStopsTheLoadNamingIt) {
    // The last message repeats the word because it ends with the task's title, and Task(3, ...)
    // makes that title "Task 3".
    struct Case {
        std::vector<OPERATION_TYPE> types;
        const char* message;
    } cases[] = {
        {{OPERATION_TYPE::ADD}, "Unsupported command type requested"},
        {{OPERATION_TYPE::ADD_WITH_CHOICE}, "Unsupported command type requested"},
        {{}, "Operation data null at task Task 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TaskDataSO task = Task(3, GROUP_OPERATION_TYPE::NONE, c.types);
        try {
            Generate(task);
            // Reached only if the factory returned normally. An exception that is not a
            // logic_error escapes the handler and fails the test as well.
            ADD_FAILURE() << "built";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

TEST_F(ScenarioCommandFactoryTest, TheRevealAndTheNextScenarioHaveNoInstantOrBackwardPlay) {
    // Both scenarios are available, so a next-scenario command that did act would have something
    // to load.
    Catalog(2, {1, 2});
    std::vector<std::shared_ptr<BaseCommand>> commands = {std::make_shared<RevealCommand>(),
                                                          std::make_shared<NextScenarioCommand>()};
    for (const std::shared_ptr<BaseCommand>& command : commands) {
        SCOPED_TRACE(command->GetDesc());
        int calls = 0;
        command->UndoCommand([&] { ++calls; });
        command->ExecuteCommandInstant([&] { ++calls; });
        command->UndoCommandInstant([&] { ++calls; });
        RunFrames(2);
        // The callbacks are dropped, not deferred: code that waits for one of these three calls to
        // finish would wait forever.
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(manager->PresentlyLoadedIndex(), 0);
    }
}

}  // namespace
}  // namespace game
