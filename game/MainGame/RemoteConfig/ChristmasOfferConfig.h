#pragma once
#include <string_view>

#include "game/MainGame/RemoteConfig/ChristmasOfferConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The seasonal offer's switch and rewards, kept for the offer to read
/// through GetConfig.
/// A remote-configuration record on the persistent objects, for the whole run.
class ChristmasOfferConfig final : public TypedConfig<ChristmasOfferConfig, ChristmasOfferConfigData> {
public:
    static constexpr std::string_view kId = "ChristmasOfferConfig";
};

}  // namespace game
