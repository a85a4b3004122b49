/*
 * Checks how up to three task lists are merged into groups by group number, and how the merged
 * groups are cut into runs of tasks that share an environment. The tests build small lists in
 * memory, pass their addresses to CombineTaskGroups and read the groups back as task indexes; the
 * segment test feeds that result on to GenerateScenarioSegmentsNonAlloc. The last test covers
 * TaskLevel on its own.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskSorter.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace game {
namespace {

// The index is the value tasks are sorted by. It is separate from the task's position in its list,
// which is what a group refers to.
std::shared_ptr<TaskDataSO> Task(int index, ENVIRONMENT_TYPE where = ENVIRONMENT_TYPE::ROOM) {
    auto task = std::make_shared<TaskDataSO>();
    task->taskLevel.taskIndex = index;
    task->taskEnvironment = where;
    return task;
}

/// A list whose groups hold its tasks by position.
TasksDataSO List(std::vector<std::shared_ptr<TaskDataSO>> tasks, std::vector<GroupTaskData> groups) {
    TasksDataSO list;
    list.tasks = std::move(tasks);
    list.groupTaskDatas = std::move(groups);
    return list;
}

std::vector<int> Indexes(const GroupTaskData& group) {
    std::vector<int> indexes;
    for (const std::shared_ptr<TaskDataSO>& task : group.Tasks())
        indexes.push_back(task->TaskIndex());
    return indexes;
}

TEST(TaskSorterTest, GroupNumbersNoListUsesGiveEmptyGroups) {
    // The second group names position 1, which holds the task with index 5. No group has number 1,
    // yet the result keeps a place for it, so the group numbered 2 is found at merged[2].
    TasksDataSO character = List({Task(0), Task(5)}, {{0, 2, {0}, {}}, {2, 1, {1}, {}}});
    std::vector<GroupTaskData> merged = TaskSorter::CombineTaskGroups(&character, nullptr, nullptr);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(Indexes(merged[0]), std::vector<int>{0});
    EXPECT_TRUE(merged[1].Tasks().empty());
    EXPECT_EQ(merged[1].groupIndex, 1);
    EXPECT_EQ(Indexes(merged[2]), std::vector<int>{5});
}

TEST(TaskSorterTest, OneGroupNumberAcrossListsMergesSortedAndTheLastListSetsItsCount) {
    TasksDataSO character = List({}, {});
    // Positions 2 and 0 pick the indexes 9 and 4; the task with index 1 is in no group and must
    // not turn up. The common list adds 3, which sorts to the front, and its count of 5 replaces
    // the 2 given here.
    TasksDataSO room = List({Task(4), Task(1), Task(9)}, {{0, 2, {2, 0}, {}}});
    TasksDataSO common = List({Task(3)}, {{0, 5, {0}, {}}});
    std::vector<GroupTaskData> merged = TaskSorter::CombineTaskGroups(&character, &room, &common);
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(Indexes(merged[0]), (std::vector<int>{3, 4, 9}));
    EXPECT_EQ(merged[0].MaxVisibleTaskCount, 5);
    // A list without groups counts as one group.
    EXPECT_EQ(character.GetMaxGroupIndex(), 1);
    EXPECT_EQ(TaskSorter::GetMaxGroupIndex(&character, nullptr, nullptr), 1);
}

TEST(TaskSorterTest, SegmentsFollowEnvironmentChangesAndLeaveOutTheLastGroup) {
    using E = ENVIRONMENT_TYPE;
    // By position the environments read ROOM, ROOM, SALON in the first group, ROOM in the second
    // and HOME in the third. That gives runs of 2, 1 and 1, while the HOME task in the last group
    // yields no segment.
    TasksDataSO list =
        List({Task(0, E::ROOM), Task(1, E::ROOM), Task(2, E::SALON), Task(3, E::ROOM), Task(4, E::HOME)},
             {{0, 1, {0, 1, 2}, {}}, {1, 1, {3}, {}}, {2, 1, {4}, {}}});
    std::vector<TaskSegmentData> segments(4);  // refilled in place
    TaskSorter::GenerateScenarioSegmentsNonAlloc(TaskSorter::CombineTaskGroups(&list, nullptr, nullptr),
                                                 segments);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].noOfTasks, 2);
    EXPECT_EQ(segments[0].environmentType, E::ROOM);
    EXPECT_EQ(segments[1].noOfTasks, 1);
    EXPECT_EQ(segments[1].environmentType, E::SALON);
    EXPECT_EQ(segments[2].noOfTasks, 1);  // a change across the group boundary starts a segment
    EXPECT_EQ(segments[2].environmentType, E::ROOM);
    EXPECT_TRUE(segments[2].rewardIds.empty());

    // A single group is also the last one, so nothing is left to cut. The vector still holds three
    // segments from the call above, and they have to be gone afterwards.
    TasksDataSO single = List({Task(0), Task(1)}, {{0, 1, {0, 1}, {}}});
    TaskSorter::GenerateScenarioSegmentsNonAlloc(TaskSorter::CombineTaskGroups(&single, nullptr, nullptr),
                                                 segments);
    EXPECT_TRUE(segments.empty());
}

TEST(TaskLevelTest, ComparesByIndexAndTheDefaultLevelIsNotAStartingProgress) {
    EXPECT_EQ(TaskLevel{1}.CompareTo(TaskLevel{2}), TaskLevel::LESSER);
    EXPECT_EQ(TaskLevel{3}.CompareTo(TaskLevel{2}), TaskLevel::GREATER);
    EXPECT_EQ(TaskLevel{2}.CompareTo(TaskLevel{2}), TaskLevel::EQUAL);
    EXPECT_EQ(TaskLevel{7}.ToString(), "TaskIndex7");
    // Levels with equal indexes must hash alike, or lookups in unordered containers would miss.
    EXPECT_EQ(std::hash<TaskLevel>()(TaskLevel{7}),
              std::hash<TaskLevel>()(TaskLevel::CopyByValue(TaskLevel{7})));
    EXPECT_EQ(TaskLevel::GetDefaultLevel(), std::vector<int>{0});
}

}  // namespace
}  // namespace game
