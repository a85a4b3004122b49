/*
 * Loads the energy tuning and looks up the day's price steps. Load throws at the first value out
 * of range, so settings that pass it have at least one step in each list. Both lookups share
 * StepAt, which clamps the index instead of failing.
 */
#include "game/MainGame/Systems/Energy/EnergyDataSO.h"

#include <algorithm>
#include <string>

#include "engine/content/ContentError.h"

namespace game {
namespace {

// With three steps, index -1 reads step 0, index 1 reads step 1 and index 7 reads step 2. The sign
// is tested before the cast, because a negative index turned into size_t would be huge and pick
// the last step.
template <class T>
T StepAt(const std::vector<T>& steps, int index) {
    if (steps.empty()) return T{};  // refused at load and on remote values; never reached in play
    std::size_t last = steps.size() - 1;
    std::size_t at = index < 0 ? 0 : std::min(static_cast<std::size_t>(index), last);
    return steps[at];
}

}  // namespace

AdsEnergyData EnergyDataSO::GetLatestAdsEnergyData(int index) const {
    return StepAt(adsEnergyDatas, index);
}

GemEnergyData EnergyDataSO::GetLatestGemEnergyData(int index) const {
    return StepAt(gemEnergyDatas, index);
}

EnergyDataSO EnergyDataSO::Load(const engine::ContentFile& file) {
    // Fields absent from the JSON keep their defaults: a missing refillTime is 120 and passes,
    // while a missing list stays empty and is refused below.
    EnergyDataSO data = file.Read<EnergyDataSO>();
    if (data.refillTime < 1) throw engine::ContentError(file.Name(), "refillTime", "must be at least 1");
    if (data.maxEnergyCount < 0)
        throw engine::ContentError(file.Name(), "maxEnergyCount", "must not be negative");
    if (data.adsEnergyDatas.empty()) throw engine::ContentError(file.Name(), "adsEnergyDatas", "is empty");
    if (data.gemEnergyDatas.empty()) throw engine::ContentError(file.Name(), "gemEnergyDatas", "is empty");
    for (std::size_t i = 0; i < data.adsEnergyDatas.size(); ++i) {
        if (data.adsEnergyDatas[i].energyCount < 0)
            throw engine::ContentError(file.Name(), "adsEnergyDatas[" + std::to_string(i) + "].energyCount",
                                       "must not be negative");
    }
    for (std::size_t i = 0; i < data.gemEnergyDatas.size(); ++i) {
        const GemEnergyData& step = data.gemEnergyDatas[i];
        std::string at = "gemEnergyDatas[" + std::to_string(i) + "]";
        // Zero is accepted for both the price and the energy.
        if (step.gemCount < 0)
            throw engine::ContentError(file.Name(), at + ".gemCount", "must not be negative");
        if (step.energyCount < 0)
            throw engine::ContentError(file.Name(), at + ".energyCount", "must not be negative");
    }
    return data;
}

}  // namespace game
