#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"

namespace game {

/// Builds the commands of the character's and the room's tasks from their
/// operations: adding, removing, updating and choosing looks, and groups of
/// them run one after another or all at once. The fields describe the call
/// in progress; built commands keep their own references.
class ScenarioEntityCommandFactory final : public engine::Behaviour {
public:
    const ScenarioEntitySO* entity = nullptr;
    const ScenarioEntity::ItemMap* lumaroItems = nullptr;
    TaskDataSO* taskData = nullptr;
    EntitySaveData* entitySaveData = nullptr;

    /// Builds the task's command and stores it on the task. Throws
    /// std::logic_error for a task without operations ("Operation data null
    /// at task <title>") or with an operation an entity cannot do
    /// ("Unsupported command type requested").
    void GenerateCommand(EntitySaveData& saveData, const ScenarioEntitySO& entityData, TaskDataSO& task,
                         const ScenarioEntity::ItemMap& items);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ScenarioEntityCommandFactory>(*this);
    }

private:
    std::shared_ptr<BaseCommand> OperationCommand(const TaskOperationData& operation);
    void Bind(BaseCommand& command) const;
};

}  // namespace game
