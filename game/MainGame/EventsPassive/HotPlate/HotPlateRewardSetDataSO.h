#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/EventsPassive/BaseDataConditions.h"
#include "game/MainGame/EventsPassive/HotPlate/HotPlateRoundType.h"
#include "game/MainGame/EventsPassive/HotPlate/PlateRewardSet.h"
#include "game/MainGame/EventsPassive/HotPlate/QuantityIndexData.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// A Hot Plate reward table: which quantity column each round reads, one
/// plate reward set per plate for ordinary and for jackpot rounds, and the
/// grand prize of the final round. Part of the game's data asset.
struct HotPlateRewardSetDataSO {
    std::shared_ptr<const BaseDataConditions> baseDataConditions = std::make_shared<TrueDataConditions>();
    std::vector<QuantityIndexData> quantityIndexDataList;
    std::vector<PlateRewardSet> normalPlateRewardSetList;   // Normal and Safe rounds
    std::vector<PlateRewardSet> jackpotPlateRewardSetList;  // Jackpot rounds
    RewardData finalRoundReward;                            // the Final round's one plate

    /// The column of the first entry whose rounds hold round; the last entry's when none does.
    int QuantityIndex(int round) const;
    /// The round's drawn rewards: the grand prize alone in a Final round,
    /// else one from each jackpot or normal set, in list order. Empty when
    /// a set offers nothing in the round's column.
    std::vector<RewardData> GetRewardDatas(HotPlateRoundType type, int round) const;
    bool IsConditionPassed() const {
        return baseDataConditions == nullptr || baseDataConditions->IsConditionPassed();
    }

    /// Every column the table's rounds can read (the indexes of its entries).
    std::vector<int> UsedColumns() const;
    /// Throws engine::ContentError naming asset and the field (prefixed by where).
    void Validate(const std::string& asset, const std::string& where) const;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HotPlateRewardSetDataSO, quantityIndexDataList,
                                                normalPlateRewardSetList, jackpotPlateRewardSetList,
                                                finalRoundReward)

}  // namespace game
