/*
 * Builds one ordered task plan from up to three lists, and measures such a plan in runs of equal
 * environment. Merging resolves each list's group positions to shared task pointers, so the merged
 * groups and the source lists refer to the same task objects. Nothing is kept between calls.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSorter.h"

#include <algorithm>

namespace game {

std::vector<GroupTaskData> TaskSorter::CombineTaskGroups(const TasksDataSO* character,
                                                         const TasksDataSO* room, const TasksDataSO* common) {
    const int count = GetMaxGroupIndex(character, room, common);
    std::vector<GroupTaskData> merged;
    merged.reserve(count);
    for (int groupIndex = 0; groupIndex < count; ++groupIndex) {
        GroupTaskData group;
        group.groupIndex = groupIndex;
        std::vector<std::shared_ptr<TaskDataSO>> tasks;
        for (const TasksDataSO* list : {character, room, common}) {
            const GroupTaskData* own = list == nullptr ? nullptr : list->GetGroupTaskDataSO(groupIndex);
            if (own == nullptr) continue;
            for (int position : own->taskIndexes)
                if (std::shared_ptr<TaskDataSO> task = list->GetTaskAtIndex(position)) tasks.push_back(task);
            group.MaxVisibleTaskCount = own->MaxVisibleTaskCount;
        }
        // Stable, so tasks with equal numbers keep the order in which they were gathered:
        // character, room, common.
        std::stable_sort(tasks.begin(), tasks.end(), TaskDataSO::TaskLevelBasedTaskDataComparer());
        group.SetTasks(std::move(tasks));
        merged.push_back(std::move(group));
    }
    return merged;
}

int TaskSorter::GetMaxGroupIndex(const TasksDataSO* character, const TasksDataSO* room,
                                 const TasksDataSO* common) {
    // Starts at 1, so with no lists at all the merge still yields one empty group.
    int highest = 1;
    for (const TasksDataSO* list : {character, room, common})
        if (list != nullptr) highest = std::max(highest, list->GetMaxGroupIndex());
    return highest;
}

void TaskSorter::GenerateScenarioSegmentsNonAlloc(const std::vector<GroupTaskData>& groups,
                                                  std::vector<TaskSegmentData>& segments) {
    segments.clear();
    const TaskDataSO* previous = nullptr;
    // Written as g + 1 < size because size - 1 would wrap around for an empty list. previous
    // outlives each group, so a run may cross a group border: environments A, A and then A, B
    // before the last group give segments of 3 and 1 tasks.
    for (std::size_t g = 0; g + 1 < groups.size(); ++g) {
        for (const std::shared_ptr<TaskDataSO>& task : groups[g].Tasks()) {
            if (previous == nullptr || task->taskEnvironment != previous->taskEnvironment) {
                TaskSegmentData segment;
                segment.environmentType = task->taskEnvironment;
                segments.push_back(std::move(segment));
            }
            ++segments.back().noOfTasks;
            previous = task.get();
        }
    }
}

}  // namespace game
