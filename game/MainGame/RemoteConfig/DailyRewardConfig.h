#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/Features/DailyReward/DailyRewardDataSO.h"
#include "game/MainGame/RemoteConfig/DailyRewardConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Daily Reward's switch, unlock level and calendars: Init rebuilds the
/// feature's data asset from it, replacing the calendars whole. A text with
/// no calendar, a calendar without days or one longer than the calendar view
/// shows is refused (the default text applies), the error naming the field.
/// A remote-configuration record on the persistent objects, for the whole run.
class DailyRewardConfig final : public TypedConfig<DailyRewardConfig, DailyRewardConfigData> {
public:
    static constexpr std::string_view kId = "DailyRewardConfig";

    std::shared_ptr<DailyRewardDataSO> _dailyRewardDataSO;  // the feature's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
