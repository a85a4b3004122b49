#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/AllIAPOfferConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The paid offers' windows and limits, kept for the offers to read through
/// GetConfig.
/// A remote-configuration record on the persistent objects, for the whole run.
class IAPOfferConfig final : public TypedConfig<IAPOfferConfig, AllIAPOfferConfigData> {
public:
    static constexpr std::string_view kId = "IAPOfferConfig";
};

}  // namespace game
