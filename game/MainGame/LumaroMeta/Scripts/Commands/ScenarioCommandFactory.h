#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/ScenarioSaveData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"

namespace game {

/// Builds the commands of a scenario's common tasks, those of neither entity
/// alone: the closing reveal and the step to the next scenario, and groups of
/// them. Sits on the story manager's object; the fields describe the call in
/// progress, and built commands keep their own references.
class ScenarioCommandFactory final : public engine::Behaviour {
public:
    std::shared_ptr<const ScenarioEntitySO> roomSO;
    std::shared_ptr<const ScenarioEntitySO> characterSO;
    TaskDataSO* taskDataSO = nullptr;
    ScenarioSaveData* saveData = nullptr;

    /// Builds the task's command and stores it on the task. Throws
    /// std::logic_error for a task without operations ("Operation data null
    /// at task <title>") or with an operation of an entity ("Unsupported
    /// command type requested").
    void GenerateCommand(TaskDataSO& task, std::shared_ptr<const ScenarioEntitySO> room,
                         std::shared_ptr<const ScenarioEntitySO> character,
                         ScenarioSaveData& scenarioSaveData);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioCommandFactory>(*this);
    }

private:
    std::shared_ptr<BaseCommand> OperationCommand(const TaskOperationData& operation) const;
    void Bind(BaseCommand& command) const;
};

}  // namespace game
