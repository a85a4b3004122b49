#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskID.h"

namespace game {

/// How one action is shown in task lists: its icon and the two halves of its title.
struct TaskEngineData {
    TaskID taskID = TaskID::None;
    std::string icon;  // sprite name in the game's sprite catalogue
    std::string titlePrefix;
    std::string titlePostfix;

    /// Prefix, one space, postfix, even when either is empty.
    std::string GetTaskTitle() const { return titlePrefix + " " + titlePostfix; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskEngineData, taskID, icon, titlePrefix, titlePostfix)

/// Authored icons and titles of the actions. An action without an entry
/// reads as an empty icon and empty title halves.
struct TaskEngineDataSO {
    std::vector<TaskEngineData> taskEngineDataList;

    /// The first entry of the action, or none.
    const TaskEngineData* GetTaskEngineData(TaskID id) const {
        for (const TaskEngineData& data : taskEngineDataList) {
            if (data.taskID == id) return &data;
        }
        return nullptr;
    }
    std::string GetTaskSprite(TaskID id) const { return Entry(id).icon; }
    std::string GetTaskPreFix(TaskID id) const { return Entry(id).titlePrefix; }
    std::string GetTaskPostFix(TaskID id) const { return Entry(id).titlePostfix; }
    std::string GetTaskTitle(TaskID id) const { return Entry(id).GetTaskTitle(); }

private:
    TaskEngineData Entry(TaskID id) const {
        const TaskEngineData* data = GetTaskEngineData(id);
        return data == nullptr ? TaskEngineData{} : *data;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskEngineDataSO, taskEngineDataList)

}  // namespace game
