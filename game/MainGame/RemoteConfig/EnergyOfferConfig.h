#pragma once
#include <string_view>

#include "engine/core/Weak.h"
#include "game/MainGame/IAPOffers/EnergyOffer.h"
#include "game/MainGame/RemoteConfig/EnergyOfferConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"

namespace game {

/// The energy offer's switch: switched off, Init removes the offer's view
/// component, so the offer cannot be shown for the rest of the run.
/// A remote-configuration record on the persistent objects, for the whole run.
class EnergyOfferConfig final : public TypedConfig<EnergyOfferConfig, EnergyOfferConfigData> {
public:
    static constexpr std::string_view kId = "EnergyOfferConfig";

    engine::Weak<EnergyOffer> energyOffer;  // the offer's view; set by the scene builder, empty once removed

protected:
    void Apply() override;
};

}  // namespace game
