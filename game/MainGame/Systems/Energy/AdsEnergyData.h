#pragma once
#include "engine/json/Json.h"

namespace game {

/// One step of the day's ad grants: the n-th ad watched today (from 0) gives
/// energyCount energy. Part of EnergyDataSO.
struct AdsEnergyData {
    int adsCount = 0;     // authored for reference; the game does not read it
    int energyCount = 0;  // energy granted

    AdsEnergyData() = default;
    AdsEnergyData(int adsCount, int energyCount) : adsCount(adsCount), energyCount(energyCount) {}
    bool operator==(const AdsEnergyData&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdsEnergyData, adsCount, energyCount)

}  // namespace game
