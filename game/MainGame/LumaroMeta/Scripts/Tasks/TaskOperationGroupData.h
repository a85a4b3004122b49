#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/GROUP_OPERATION_TYPE.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskOperationData.h"

namespace game {

/// The item operations of one task (at least one) and how several run together.
struct TaskOperationGroupData {
    std::vector<TaskOperationData> taskOperationsData;
    GROUP_OPERATION_TYPE groupOperationType = GROUP_OPERATION_TYPE::NONE;

    const TaskOperationData& OperationData() const { return taskOperationsData.front(); }
    bool IsCommandGroup() const { return taskOperationsData.size() > 1; }
};

}  // namespace game
