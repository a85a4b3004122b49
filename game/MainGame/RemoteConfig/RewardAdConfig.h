#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/RewardAdConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The rewarded-ad placements, kept; nothing reads them yet.
/// A remote-configuration record on the persistent objects, for the whole run.
class RewardAdConfig final : public TypedConfig<RewardAdConfig, RewardAdConfigData> {
public:
    static constexpr std::string_view kId = "RewardAdConfig";
};

}  // namespace game
