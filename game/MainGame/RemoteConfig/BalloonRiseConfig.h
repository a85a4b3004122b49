#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseSO.h"
#include "game/MainGame/RemoteConfig/BalloonRiseConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Balloon Rise event's schedule: Init copies it into the event's data
/// asset.
/// A remote-configuration record on the persistent objects, for the whole run.
class BalloonRiseConfig final : public TypedConfig<BalloonRiseConfig, BalloonRiseConfigData> {
public:
    static constexpr std::string_view kId = "BalloonRiseConfig";

    std::shared_ptr<BalloonRiseSO> _balloonRiseEventDataSO;  // the event's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
