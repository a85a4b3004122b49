#pragma once
#include "engine/clock/DateTime.h"
#include "engine/json/Json.h"
#include "game/MainGame/DataManagement/Records/SetPlayerData.h"
#include "game/MainGame/Features/DailyTask/DailyTaskSetData.h"

namespace game {

/// The daily tasks the player is on, kept by GlobalDataSavingManager as one
/// JSON value ("DailyTaskPlayerData") and uploaded with the cloud save.
/// Fields are written by name in this order; a field missing from an older
/// save keeps its default.
struct DailyTaskSystemPlayerData {
    int currentTaskSetIndex = -1;  // the day's set in the asset's list; -1 until one is assigned
    SetPlayerData setPlayerData;   // progress of the day's set
    engine::DateTime currentDay;   // local midnight of the day the set was assigned

    /// The first task record with that action, or none.
    TaskPlayerData* GetTaskData(TaskID id) const {
        for (const std::shared_ptr<TaskPlayerData>& task : setPlayerData.tasks)
            if (task && task->taskID == id) return task.get();
        return nullptr;
    }
    /// Assigns the set on that day (its date part): fresh progress.
    void UpdateTaskSetData(const DailyTaskSetData& set, engine::DateTime today) {
        currentDay = today.Date();
        setPlayerData = SetPlayerData::From(set);
    }
    bool operator==(const DailyTaskSystemPlayerData& other) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskSystemPlayerData, currentTaskSetIndex, setPlayerData,
                                                currentDay)

}  // namespace game
