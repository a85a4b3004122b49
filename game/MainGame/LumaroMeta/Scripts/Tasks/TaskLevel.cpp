/*
 * Orders two tasks by taskIndex alone, giving -1, 0 or 1.
 */
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskLevel.h"

namespace game {

int TaskLevel::CompareTo(const TaskLevel& other) const {
    if (taskIndex < other.taskIndex) return LESSER;
    if (taskIndex > other.taskIndex) return GREATER;
    return EQUAL;
}

}  // namespace game
