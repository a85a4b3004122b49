#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace game {

/// A task's number within its scenario: it orders the tasks and keys the
/// saved progress, the character's task clips and the edit buttons.
struct TaskLevel {
    static constexpr int EQUAL = 0;
    static constexpr int LESSER = -1;
    static constexpr int GREATER = 1;

    int taskIndex = 0;

    int CompareTo(const TaskLevel& other) const;
    bool operator==(const TaskLevel& other) const { return taskIndex == other.taskIndex; }
    std::string ToString() const { return "TaskIndex" + std::to_string(taskIndex); }
    static TaskLevel CopyByValue(const TaskLevel& other) { return TaskLevel{other.taskIndex}; }
    /// {0}. Not a starting progress list: a new save starts with no task done.
    static std::vector<int> GetDefaultLevel() { return {0}; }
};

}  // namespace game

template <>
struct std::hash<game::TaskLevel> {
    std::size_t operator()(const game::TaskLevel& level) const noexcept {
        return std::hash<int>()(level.taskIndex);
    }
};
