#pragma once
#include <string_view>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Systems/Energy/AdsEnergyData.h"
#include "game/MainGame/Systems/Energy/GemEnergyData.h"

namespace game {

/// The energy tuning: how fast energy refills, up to where, and the day's
/// price steps for energy bought with gems or ads. Authored in
/// content/Energy/EnergyDataSO.json; GameEnergyHandler keeps the copy in
/// use, which the remote energy record may overwrite (see
/// GameEnergyHandler::ApplyRemoteSettings), and the purchase popup copies it
/// on every opening.
struct EnergyDataSO {
    static constexpr std::string_view kContentFile = "Energy/EnergyDataSO";

    int refillTime = 120;                       // seconds per refilled unit; >= 1
    int maxEnergyCount = 100;                   // refills by time only below this; >= 0
    std::vector<AdsEnergyData> adsEnergyDatas;  // step n is the n-th ad of the day; not empty
    std::vector<GemEnergyData> gemEnergyDatas;  // step n is the n-th purchase of the day; not empty

    /// The step at min(index, last): once the day's counter passes the list,
    /// the last step repeats. A negative index reads the first step.
    AdsEnergyData GetLatestAdsEnergyData(int index) const;
    GemEnergyData GetLatestGemEnergyData(int index) const;

    /// Throws engine::ContentError naming the asset and the field.
    static EnergyDataSO Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EnergyDataSO, refillTime, maxEnergyCount, adsEnergyDatas,
                                                gemEnergyDatas)

}  // namespace game
