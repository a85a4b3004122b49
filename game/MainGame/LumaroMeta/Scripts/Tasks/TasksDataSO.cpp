/*
 * Lookups over a task list and its groups that answer with a null pointer when nothing matches.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TasksDataSO.h"

#include <algorithm>

namespace game {

int TasksDataSO::GetMaxGroupIndex() const {
    int highest = 0;
    for (const GroupTaskData& group : groupTaskDatas)
        highest = std::max(highest, group.groupIndex);
    // A count rather than an index: groups 0 and 2 give 3, so a loop below it also visits the
    // unused 1.
    return highest + 1;
}

const GroupTaskData* TasksDataSO::GetGroupTaskDataSO(int groupIndex) const {
    for (const GroupTaskData& group : groupTaskDatas)
        if (group.groupIndex == groupIndex) return &group;
    return nullptr;
}

std::shared_ptr<TaskDataSO> TasksDataSO::GetTaskAtIndex(int position) const {
    if (position < 0 || position >= static_cast<int>(tasks.size())) return nullptr;
    return tasks[position];
}

}  // namespace game
