#pragma once
#include "engine/json/Json.h"

namespace game {

/// One step of the day's gem offers: the n-th purchase today (from 0) costs
/// gemCount gems and gives energyCount energy. Part of EnergyDataSO.
struct GemEnergyData {
    int gemCount = 0;     // price in gems
    int energyCount = 0;  // energy granted

    GemEnergyData() = default;
    GemEnergyData(int gemCount, int energyCount) : gemCount(gemCount), energyCount(energyCount) {}
    bool operator==(const GemEnergyData&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GemEnergyData, gemCount, energyCount)

}  // namespace game
