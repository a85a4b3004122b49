/*
 * Turns a common task's operations into commands. GenerateCommand first stores the call's
 * arguments in the fields, then lets CommandGroup::ForTask call back into OperationCommand and
 * Bind, which read those fields. That order is required, since both would otherwise see the
 * previous task's data.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ScenarioCommandFactory.h"

#include <stdexcept>

#include "game/MainGame/LumaroMeta/Scripts/Commands/CommandGroup.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/NextScenarioCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/RevealCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"

namespace game {

void ScenarioCommandFactory::GenerateCommand(TaskDataSO& task, std::shared_ptr<const ScenarioEntitySO> room,
                                             std::shared_ptr<const ScenarioEntitySO> character,
                                             ScenarioSaveData& scenarioSaveData) {
    roomSO = std::move(room);
    characterSO = std::move(character);
    taskDataSO = &task;
    saveData = &scenarioSaveData;
    task.SetCommand(CommandGroup::ForTask(
        task, [this](const TaskOperationData& operation) { return OperationCommand(operation); },
        [this](BaseCommand& command) { Bind(command); }));
}

std::shared_ptr<BaseCommand> ScenarioCommandFactory::OperationCommand(
    const TaskOperationData& operation) const {
    std::shared_ptr<BaseCommand> command;
    switch (operation.operationType) {
        case OPERATION_TYPE::NEXT_SCENARIO: {
            auto next = std::make_shared<NextScenarioCommand>();
            if (LumaroPlayerDataHandler* handler = LumaroPlayerDataHandler::Instance()) {
                next->playerData = &handler->playerData;
                // With scenario 3 unlocked in the save, the command ends 3 and opens 4. Without a
                // handler the index stays 0 and playerData stays null, which makes the command
                // skip its save marks.
                next->scenarioIndexToEnd = handler->playerData.UnlockedScenarioIndex();
            }
            command = next;
            break;
        }
        case OPERATION_TYPE::REVEAL: {
            auto reveal = std::make_shared<RevealCommand>();
            // The command shares ownership of both assets, so a later GenerateCommand replacing
            // the fields does not affect it.
            reveal->roomSO = roomSO;
            reveal->characterSO = characterSO;
            command = reveal;
            break;
        }
        default:
            throw std::logic_error("Unsupported command type requested");
    }
    Bind(*command);
    return command;
}

void ScenarioCommandFactory::Bind(BaseCommand& command) const {
    command.taskIndex = taskDataSO->TaskIndex();
    // Common tasks record their progress in the character's save data. The command keeps a bare
    // pointer into the scenario save, which must therefore outlive it.
    command.TargetEntitySaveData = &saveData->CharacterSaveData();
}

}  // namespace game
