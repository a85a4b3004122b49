#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/OPERATION_TYPE.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskOperationItem.h"

namespace game {

/// One item operation of a task. ADD and REMOVE use the first item; UPDATE
/// (the look in place first, then the choices) and ADD_WITH_CHOICE use all,
/// in order; REVEAL and NEXT_SCENARIO none.
struct TaskOperationData {
    OPERATION_TYPE operationType = OPERATION_TYPE::ADD;
    std::vector<TaskOperationItem> operationItems;
};

}  // namespace game
