#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"

namespace game {

/// A numbered group of tasks. Authored groups name their tasks by position
/// in the owning list; merged groups hold the tasks themselves.
struct GroupTaskData {
    int groupIndex = 0;
    int MaxVisibleTaskCount = 0;  // not-yet-done tasks offered at once
    std::vector<int> taskIndexes;
    std::vector<std::shared_ptr<TaskDataSO>> tasks;

    const std::vector<std::shared_ptr<TaskDataSO>>& Tasks() const { return tasks; }
    void SetTasks(std::vector<std::shared_ptr<TaskDataSO>> merged) { tasks = std::move(merged); }
};

}  // namespace game
