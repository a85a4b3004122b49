#pragma once
#include <string>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/ENVIRONMENT_TYPE.h"

namespace game {

/// A run of consecutive merged tasks in one environment: one step of the task view's progress bar.
struct TaskSegmentData {
    int noOfTasks = 0;
    ENVIRONMENT_TYPE environmentType = ENVIRONMENT_TYPE::NONE;
    std::vector<std::string> rewardIds;
};

}  // namespace game
