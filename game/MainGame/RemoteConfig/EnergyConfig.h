#pragma once
#include <string_view>

#include "engine/core/Weak.h"
#include "game/MainGame/RemoteConfig/EnergyConfigData.h"
#include "game/MainGame/RemoteConfig/TypedConfig.h"
#include "game/MainGame/Systems/Energy/GameEnergyHandler.h"

namespace game {

/// The energy tuning: when switched on, Init hands it to the energy handler,
/// which takes each value it can play with and keeps its own for the rest.
/// Switched off, the energy asset keeps its authored values.
/// A remote-configuration record on the persistent objects, for the whole run.
class EnergyConfig final : public TypedConfig<EnergyConfig, EnergyConfigData> {
public:
    static constexpr std::string_view kId = "EnergyConfig";

    engine::Weak<GameEnergyHandler> _energyData;  // holds the energy asset in use; set by the scene builder,
                                                  // else the running handler

protected:
    void Apply() override;
};

}  // namespace game
