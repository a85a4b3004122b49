#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Systems/Energy/AdsEnergyData.h"
#include "game/MainGame/Systems/Energy/GemEnergyData.h"

namespace game {

/// The remote energy tuning; applied only when isEnable is set. Its steps are
/// the energy asset's own step records, which have the same members.
struct EnergyConfigData {
    bool isEnable = false;
    int refillTime = 0;  // seconds per unit
    int maxEnergyCount = 0;
    std::vector<AdsEnergyData> adsEnergyDatas;
    std::vector<GemEnergyData> gemEnergyDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnergyConfigData, isEnable, refillTime, maxEnergyCount,
                                                adsEnergyDatas, gemEnergyDatas)

}  // namespace game
