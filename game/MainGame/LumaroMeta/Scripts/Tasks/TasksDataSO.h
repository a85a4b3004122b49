#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/GroupTaskData.h"

namespace game {

/// The task list of an entity or of a scenario's common data, with its groups
/// and the version mark that saves are checked against.
class TasksDataSO final {
public:
    std::string versionHashId;
    std::vector<std::shared_ptr<TaskDataSO>> tasks;
    std::vector<GroupTaskData> groupTaskDatas;

    /// The largest group number plus one; 1 when no group is above 0.
    int GetMaxGroupIndex() const;
    /// The first group of the number, or none.
    const GroupTaskData* GetGroupTaskDataSO(int groupIndex) const;
    /// The task at a position of tasks; none outside it.
    std::shared_ptr<TaskDataSO> GetTaskAtIndex(int position) const;
};

}  // namespace game
