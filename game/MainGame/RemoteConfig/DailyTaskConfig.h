#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/Features/DailyTask/DailyTaskDataSO.h"
#include "game/MainGame/RemoteConfig/DailyTaskConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Daily Task feature's switch and unlock level: Init copies those two
/// into the feature's data asset; the task sets it holds are kept, not copied.
/// A remote-configuration record on the persistent objects, for the whole run.
class DailyTaskConfig final : public TypedConfig<DailyTaskConfig, DailyTaskConfigData> {
public:
    static constexpr std::string_view kId = "DailyTaskConfig";

    std::shared_ptr<DailyTaskDataSO> dailyTaskDataSO;  // the feature's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
