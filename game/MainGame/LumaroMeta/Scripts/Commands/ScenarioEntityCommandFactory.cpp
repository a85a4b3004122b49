/*
 * Turns one entity's task into commands. GenerateCommand parks its arguments in the fields, and
 * CommandGroup::ForTask then builds each operation through OperationCommand and sets up commands
 * through Bind. An operation's item keys are first resolved to the entity's records, from which
 * the command is filled. The pointers refer to the caller's objects, so they are meaningful only
 * while those live.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioEntityCommandFactory.h"

#include <stdexcept>

#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemAddCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemAddWithChoiceCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemRemoveCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemUpdateCommand.h"

namespace game {

void ScenarioEntityCommandFactory::GenerateCommand(EntitySaveData& saveData,
                                                   const ScenarioEntitySO& entityData, TaskDataSO& task,
                                                   const ScenarioEntity::ItemMap& items) {
    entity = &entityData;
    lumaroItems = &items;
    taskData = &task;
    entitySaveData = &saveData;
    task.SetCommand(CommandGroup::ForTask(
        task, [this](const TaskOperationData& operation) { return OperationCommand(operation); },
        [this](BaseCommand& command) { Bind(command); }));
}

std::shared_ptr<BaseCommand> ScenarioEntityCommandFactory::OperationCommand(
    const TaskOperationData& operation) {
    std::vector<ItemData> records;
    // A key without a record is skipped silently and the others keep their order. Order matters:
    // ADD and REMOVE use only the first record, and UPDATE treats the first as the look in place.
    for (const TaskOperationItem& item : operation.operationItems)
        if (const ItemData* record = entity->AssetsDataSO()->GetItemByUniqueKey(item.fixedItemId.Id()))
            records.push_back(*record);
    std::shared_ptr<BaseCommand> command;
    switch (operation.operationType) {
        case OPERATION_TYPE::ADD:
        case OPERATION_TYPE::REMOVE: {
            // Also reached when the operation lists items but none of their keys resolved; front()
            // on an empty list would be undefined.
            if (records.empty()) throw std::logic_error("Operation data null at task " + taskData->taskTitle);
            if (operation.operationType == OPERATION_TYPE::ADD) {
                auto add = std::make_shared<ItemAddCommand>();
                add->SetItemData(records.front());
                command = add;
            } else {
                auto remove = std::make_shared<ItemRemoveCommand>();
                remove->SetItemData(records.front());
                command = remove;
            }
            Bind(*command);
            return command;
        }
        case OPERATION_TYPE::UPDATE:
        case OPERATION_TYPE::ADD_WITH_CHOICE: {
            // The base type lets both kinds share the steps below, and the virtual SetItemsData
            // lets an update build its shorter list as well. Unlike ADD, an empty record list does
            // not throw here.
            std::shared_ptr<ItemChoiceCommand> choice;
            if (operation.operationType == OPERATION_TYPE::UPDATE)
                choice = std::make_shared<ItemUpdateCommand>();
            else
                choice = std::make_shared<ItemAddWithChoiceCommand>();
            Bind(*choice);  // the choices read their unlocks from the bound record
            choice->SetItemsData(records, *lumaroItems);
            return choice;
        }
        default:
            throw std::logic_error("Unsupported command type requested");
    }
}

void ScenarioEntityCommandFactory::Bind(BaseCommand& command) const {
    command.taskIndex = taskData->TaskIndex();
    // The instance is read once, at build time, so a command does not follow a later change of the
    // entity's instance.
    command.targetEntity = entity->GetInstantiatedItem();
    command.TargetEntitySaveData = entitySaveData;
}

}  // namespace game
