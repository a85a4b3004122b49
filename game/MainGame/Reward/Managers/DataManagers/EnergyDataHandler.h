#pragma once
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/Reward/Managers/DataManagers/RewardAmountDataHandler.h"

namespace game {

/// The wallet handler of "Energy", section "EnergySystemEnergy". A component
/// beside the DataManager.
class EnergyDataHandler final : public RewardAmountDataHandler {
public:
    std::string GetPrefsKey() const override { return PrefsKeys::Data::EnergySystemEnergy; }
};

}  // namespace game
