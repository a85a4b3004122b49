#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventDataSO.h"
#include "game/MainGame/RemoteConfig/DogRescueConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Dog Rescue event's schedule: Init copies it into the event's data
/// asset.
/// A remote-configuration record on the persistent objects, for the whole run.
class DogRescueConfig final : public TypedConfig<DogRescueConfig, DogRescueConfigData> {
public:
    static constexpr std::string_view kId = "DogRescueConfig";

    std::shared_ptr<DogRescueEventDataSO>
        _dogRescueEventDataSO;  // the event's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
