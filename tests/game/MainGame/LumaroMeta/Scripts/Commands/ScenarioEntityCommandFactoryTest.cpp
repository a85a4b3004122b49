/*
 * Checks how tasks on a room's items become commands bound to that room and its save record. The
 * fixture's room has a wall filled by default and two slots governed by choices, and the tests
 * pass it to GenerateCommand with a task and a map of assets. The outcome lands in the task's
 * TaskCommand: one operation gives its own command, several give a sequential or concurrent group,
 * and several without a group type give null. Scenario-level operations and empty lists throw a
 * std::logic_error.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioEntityCommandFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Commands/ConcurrentCommandGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemAddCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemRemoveCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemUpdateCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/SequentialCommandGroup.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

/// A room with three slots and a factory on the story manager's object.
class ScenarioEntityCommandFactoryTest : public EngineWorldTest {
protected:
    ScenarioEntityCommandFactoryTest() {
        room.name = "room1";
        auto prefab = std::make_shared<engine::Template>();
        prefab->name = "Room1";
        // The prefab's object needs a ScenarioEntity, since that is what the room's instantiated
        // item and the commands' targetEntity refer to.
        prefab->build = [](engine::GameObject& object) { object.AddComponent<ScenarioEntity>(); };
        room.scenarioEntityPrefab = prefab;
        room.entityItemsDataSO = std::make_shared<ItemsDataSO>();
        // These two lists map slot ids to asset ids. Which list a slot is in matters for updates,
        // where default and choice-controlled slots are told apart.
        room.entityItemsDataSO->defaultStateAssets = {{LumaroId("wall"), LumaroId("WallPlain")}};
        room.entityItemsDataSO->choiceControlledAssets = {{LumaroId("wall_rose"), LumaroId("WallRose")},
                                                          {LumaroId("plant"), LumaroId("Plant")}};
        for (const char* id : {"WallPlain", "WallRose", "Plant"}) {
            auto asset = std::make_shared<EntityAssetSO>();
            asset->itemId = LumaroId(id);
            // The map is keyed by asset id, while the operations name slots, so the factory has to
            // translate: "plant" in an operation becomes the asset "Plant".
            items[id] = asset;
        }
        factory = &engine::GameObject::Create("LumaroManager").AddComponent<ScenarioEntityCommandFactory>();
    }

    TaskDataSO Task(int index, GROUP_OPERATION_TYPE group, std::vector<TaskOperationData> operations) {
        TaskDataSO task;
        task.taskLevel.taskIndex = index;
        task.taskTitle = "Task " + std::to_string(index);
        task.operationGroupData.groupOperationType = group;
        task.operationGroupData.taskOperationsData = std::move(operations);
        return task;
    }
    // The keys are slot ids such as wall_rose, not asset ids; an empty list makes an operation
    // without items.
    static TaskOperationData Op(OPERATION_TYPE type, std::vector<std::string> keys) {
        TaskOperationData operation;
        operation.operationType = type;
        for (const std::string& key : keys)
            operation.operationItems.push_back({LumaroId(key)});
        return operation;
    }

    ScenarioEntitySO room;
    ScenarioEntity::ItemMap items;
    EntitySaveData saved;
    ScenarioEntityCommandFactory* factory = nullptr;
};

TEST_F(ScenarioEntityCommandFactoryTest, EachOperationGetsItsCommandBoundToTheEntityAndItsTask) {
    TaskDataSO update =
        Task(4, GROUP_OPERATION_TYPE::NONE, {Op(OPERATION_TYPE::UPDATE, {"wall", "wall_rose"})});
    factory->GenerateCommand(saved, room, update, items);
    auto* command = dynamic_cast<ItemUpdateCommand*>(update.TaskCommand.get());
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->taskIndex, 4);
    EXPECT_EQ(command->targetEntity.Get(), room.GetInstantiatedItem());
    // The command keeps the address of the caller's record, so that record must outlive the
    // command.
    EXPECT_EQ(command->TargetEntitySaveData, &saved);
    // Two slots go in and one comes out: wall belongs to the default state and is left out, while
    // wall_rose is choice-controlled and resolves to WallRose.
    ASSERT_EQ(command->filteredChoiceItemsData.size(), 1u);
    EXPECT_EQ(command->filteredChoiceItemsData[0].ItemData.LumaroAssetId().Id(), "WallRose");

    // The group must keep the order of the list, here the removal of the wall before the plant is
    // added, because a sequential group depends on it.
    TaskDataSO both = Task(5, GROUP_OPERATION_TYPE::SEQUENTIAL,
                           {Op(OPERATION_TYPE::REMOVE, {"wall"}), Op(OPERATION_TYPE::ADD, {"plant"})});
    factory->GenerateCommand(saved, room, both, items);
    auto* sequential = dynamic_cast<SequentialCommandGroup*>(both.TaskCommand.get());
    ASSERT_NE(sequential, nullptr);
    EXPECT_EQ(sequential->taskIndex, 5);
    ASSERT_EQ(sequential->commands.size(), 2u);
    EXPECT_NE(dynamic_cast<ItemRemoveCommand*>(sequential->commands[0].get()), nullptr);
    EXPECT_EQ(dynamic_cast<ItemAddCommand*>(sequential->commands[1].get())->TargetItemId(), "Plant");
    // The task index is handed down to the members, so each command knows its task without asking
    // the group.
    EXPECT_EQ(sequential->commands[1]->taskIndex, 5);

    // The group type alone selects the class here: the operations are ordinary adds, as in the
    // ungrouped task below.
    TaskDataSO together = Task(6, GROUP_OPERATION_TYPE::CONCURRENT,
                               {Op(OPERATION_TYPE::ADD, {"plant"}), Op(OPERATION_TYPE::ADD, {"wall_rose"})});
    factory->GenerateCommand(saved, room, together, items);
    EXPECT_NE(dynamic_cast<ConcurrentCommandGroup*>(together.TaskCommand.get()), nullptr);

    // Two operations without a way to run them together make no command.
    TaskDataSO loose = Task(7, GROUP_OPERATION_TYPE::NONE,
                            {Op(OPERATION_TYPE::ADD, {"plant"}), Op(OPERATION_TYPE::ADD, {"wall_rose"})});
    factory->GenerateCommand(saved, room, loose, items);
    EXPECT_EQ(loose.TaskCommand, nullptr);
}

TEST_F(ScenarioEntityCommandFactoryTest, ATaskAnEntityCannotDoStopsTheLoadNamingIt) {
    // Reveal and next scenario are valid operation types, but this factory has no command for
    // them, so they are refused just like an unknown one. The empty list is reported with the
    // task's title, "Task 3".
    struct Case {
        std::vector<TaskOperationData> operations;
        const char* message;
    } cases[] = {
        {{Op(OPERATION_TYPE::REVEAL, {})}, "Unsupported command type requested"},
        {{Op(OPERATION_TYPE::NEXT_SCENARIO, {})}, "Unsupported command type requested"},
        {{}, "Operation data null at task Task 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The operations are copied into the by-value parameter and moved from there, so the table
        // of cases stays intact.
        TaskDataSO task = Task(3, GROUP_OPERATION_TYPE::NONE, c.operations);
        try {
            factory->GenerateCommand(saved, room, task, items);
            // A normal return is the failure here; the message check runs only when the factory
            // throws.
            ADD_FAILURE() << "built";
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

}  // namespace
}  // namespace game
