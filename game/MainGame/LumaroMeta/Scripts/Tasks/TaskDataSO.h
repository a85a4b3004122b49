#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/ENVIRONMENT_TYPE.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskButtonDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskLevel.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskOperationGroupData.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class BaseCommand;

/// One story task as authored: its number, its item operations, where it
/// happens, what it costs and pays, the dialogues around it and the camera's
/// move. Its command is built when the scenario loads.
class TaskDataSO final {
public:
    TaskLevel taskLevel;
    TaskOperationGroupData operationGroupData;
    ENVIRONMENT_TYPE taskEnvironment = ENVIRONMENT_TYPE::NONE;
    std::string taskTitle;
    engine::SpritePtr taskProgressionViewSprite;
    std::shared_ptr<const TaskButtonDataSO> editButtonData;  // may be none
    int taskCost = 0;                                        // coins
    std::vector<RewardData> rewards;
    std::pair<int, int> dialogueTriggers{0, 0};  // trees before and after the change; 0 = none
    engine::Vector3 cameraOffset;                // zero = no move

    std::shared_ptr<BaseCommand> TaskCommand;  // set by the command factories at load

    int TaskIndex() const { return taskLevel.taskIndex; }
    OPERATION_TYPE OperationType() const { return operationGroupData.OperationData().operationType; }
    int PreTaskDialogueTreeId() const { return dialogueTriggers.first; }
    int PostTaskDialogueTreeId() const { return dialogueTriggers.second; }
    void SetCommand(std::shared_ptr<BaseCommand> command) { TaskCommand = std::move(command); }

    /// Orders tasks by number, smaller first.
    struct TaskLevelBasedTaskDataComparer {
        int Compare(const TaskDataSO& x, const TaskDataSO& y) const {
            return x.taskLevel.CompareTo(y.taskLevel);
        }
        bool operator()(const std::shared_ptr<TaskDataSO>& x, const std::shared_ptr<TaskDataSO>& y) const {
            return Compare(*x, *y) < 0;
        }
    };
};

}  // namespace game
