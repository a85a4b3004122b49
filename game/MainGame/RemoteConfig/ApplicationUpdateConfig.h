#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/ApplicationUpdateConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The latest and the least version, kept for the update check to read
/// through GetConfig.
/// A remote-configuration record on the persistent objects, for the whole run.
class ApplicationUpdateConfig final
    : public TypedConfig<ApplicationUpdateConfig, ApplicationUpdateConfigData> {
public:
    static constexpr std::string_view kId = "ApplicationUpdateConfig";
};

}  // namespace game
