#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/SuperChargeOfferConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The super-charge offer's tuning, kept for the offer to read through
/// GetConfig.
/// A remote-configuration record on the persistent objects, for the whole run.
class SuperChargeOfferConfig final : public TypedConfig<SuperChargeOfferConfig, SuperChargeOfferConfigData> {
public:
    static constexpr std::string_view kId = "SuperChargeOfferConfig";
};

}  // namespace game
