#pragma once
#include <memory>
#include <string_view>

#include "game/MainGame/EventsPassive/Halloween/HalloweenDataContainer.h"
#include "game/MainGame/RemoteConfig/HalloweenConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The Halloween event's switch and dates: Init copies them into the event's
/// data asset, refusing a startDate that does not read or a duration below
/// one day (the default text applies instead).
/// A remote-configuration record on the persistent objects, for the whole run.
class HalloweenConfig final : public TypedConfig<HalloweenConfig, HalloweenConfigData> {
public:
    static constexpr std::string_view kId = "HalloweenConfig";

    std::shared_ptr<HalloweenDataContainer> dataContainer;  // the event's asset; set by the scene builder

protected:
    void Apply() override;
};

}  // namespace game
