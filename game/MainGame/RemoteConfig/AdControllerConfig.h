#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/AdControllerConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The ad caps, kept for the ad controller to read through GetConfig.
/// A remote-configuration record on the persistent objects, for the whole run.
class AdControllerConfig final : public TypedConfig<AdControllerConfig, AdControllerConfigData> {
public:
    static constexpr std::string_view kId = "AdControllerConfig";
};

}  // namespace game
