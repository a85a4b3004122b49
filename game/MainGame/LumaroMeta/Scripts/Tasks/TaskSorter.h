#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/GroupTaskData.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSegmentData.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TasksDataSO.h"

namespace game {

/// Merges a scenario's three task lists (character, room, common; any may be
/// none) into numbered groups, and cuts the merged tasks into environment segments.
class TaskSorter final {
public:
    /// One merged group per number below the highest count; a number no list
    /// uses gives an empty group. Tasks are sorted by number; the last list
    /// holding a group sets its MaxVisibleTaskCount.
    static std::vector<GroupTaskData> CombineTaskGroups(const TasksDataSO* character, const TasksDataSO* room,
                                                        const TasksDataSO* common);
    static int GetMaxGroupIndex(const TasksDataSO* character, const TasksDataSO* room,
                                const TasksDataSO* common);
    /// Refills segments: every group but the last, task by task, a new
    /// segment wherever the environment changes.
    static void GenerateScenarioSegmentsNonAlloc(const std::vector<GroupTaskData>& groups,
                                                 std::vector<TaskSegmentData>& segments);
};

}  // namespace game
