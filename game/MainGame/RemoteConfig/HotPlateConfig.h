#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/EventsPassive/HotPlate/HotPlateDataSO.h"
#include "game/MainGame/RemoteConfig/HotPlateConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Hot Plate game's tuning: Init copies it into the game's data asset,
/// the reset hour into hotplateDayResetHour. A text with a reset hour outside
/// 0..23, a negative price or no revive price is refused whole.
/// A remote-configuration record on the persistent objects, for the whole run.
class HotPlateConfig final : public TypedConfig<HotPlateConfig, HotPlateConfigData> {
public:
    static constexpr std::string_view kId = "HotPlateConfig";

    std::shared_ptr<HotPlateDataSO> _hotPlateDataSO;  // the event's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
