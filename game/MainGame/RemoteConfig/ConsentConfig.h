#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/ConsentConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// Whether the privacy consent step may show, kept for that step to read
/// through GetConfig.
/// A remote-configuration record on the persistent objects, for the whole run.
class ConsentConfig final : public TypedConfig<ConsentConfig, ConsentConfigData> {
public:
    static constexpr std::string_view kId = "ConsentConfig";
};

}  // namespace game
