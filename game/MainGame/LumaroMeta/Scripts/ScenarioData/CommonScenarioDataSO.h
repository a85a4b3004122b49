#pragma once
#include <memory>
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/SegmentRewardData.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TasksDataSO.h"

namespace game {

/// What a scenario holds beside its two entities, at the address
/// "scenario" + N + "_common_data": the tasks of neither entity alone and the
/// board area that finishing the scenario opens.
class CommonScenarioDataSO final {
public:
    std::shared_ptr<game::TasksDataSO> commonScenarioTasksDataSO;
    int unlockArea = 0;

    game::TasksDataSO* TasksDataSO() const { return commonScenarioTasksDataSO.get(); }
    int UnlockAreaIndex() const { return unlockArea; }
    /// Segments carry no reward from here: always a new empty list.
    std::vector<game::SegmentRewardData> SegmentRewardData() const { return {}; }
};

}  // namespace game
