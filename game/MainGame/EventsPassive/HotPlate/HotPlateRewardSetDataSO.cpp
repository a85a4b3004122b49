/*
 * Turns a round number into a quantity column, draws the round's rewards from the plate sets in
 * that column, and checks an authored table. GetRewardDatas gets the column from QuantityIndex and
 * asks each set for one reward in it. Validate tests the sets against UsedColumns, which lists the
 * same indexes QuantityIndex can answer for a filled list, so a column added to the entries is
 * checked without further work.
 */
#include "game/MainGame/EventsPassive/HotPlate/HotPlateRewardSetDataSO.h"

#include <algorithm>

#include "engine/content/ContentError.h"

namespace game {

// Both ends of an entry's range count, and the earlier entry wins where ranges overlap. With
// rounds 1 to 3 on column 0 and 4 to 6 on column 1, round 3 reads column 0 and round 9, which fits
// no entry, reads column 1. An empty list gives column 0.
int HotPlateRewardSetDataSO::QuantityIndex(int round) const {
    for (const QuantityIndexData& entry : quantityIndexDataList)
        if (entry.minRound <= round && round <= entry.maxRound) return entry.index;
    return quantityIndexDataList.empty() ? 0 : quantityIndexDataList.back().index;
}

std::vector<RewardData> HotPlateRewardSetDataSO::GetRewardDatas(HotPlateRoundType type, int round) const {
    if (type == HotPlateRoundType::Final) return {finalRoundReward};
    const int column = QuantityIndex(round);
    const std::vector<PlateRewardSet>& sets =
        type == HotPlateRoundType::Jackpot ? jackpotPlateRewardSetList : normalPlateRewardSetList;
    std::vector<RewardData> list;
    for (const PlateRewardSet& set : sets) {
        std::optional<RewardData> reward = set.GetRandomReward(column);
        // One set without an offer discards the rewards already drawn too, so the caller gets
        // either one reward for each set or none at all, and never a shorter list.
        if (!reward) return {};
        list.push_back(*reward);
    }
    return list;
}

// Keeps each index once, in the order it first appears: entries with indexes 0, 1, 0 give 0, 1.
std::vector<int> HotPlateRewardSetDataSO::UsedColumns() const {
    std::vector<int> columns;
    for (const QuantityIndexData& entry : quantityIndexDataList)
        if (std::find(columns.begin(), columns.end(), entry.index) == columns.end())
            columns.push_back(entry.index);
    return columns;
}

void HotPlateRewardSetDataSO::Validate(const std::string& asset, const std::string& where) const {
    if (quantityIndexDataList.empty())
        throw engine::ContentError(asset, where + ".quantityIndexDataList", "is empty");
    for (std::size_t i = 0; i < quantityIndexDataList.size(); ++i)
        if (quantityIndexDataList[i].index < 0)
            throw engine::ContentError(
                asset, where + ".quantityIndexDataList[" + std::to_string(i) + "].index", "is below 0");
    const std::vector<int> columns = UsedColumns();
    // max_element may be dereferenced only on a non-empty range; the check for an empty
    // quantityIndexDataList above guarantees at least one column.
    const int widest = *std::max_element(columns.begin(), columns.end());
    auto checkSets = [&](const std::vector<PlateRewardSet>& sets, const std::string& name) {
        for (std::size_t s = 0; s < sets.size(); ++s) {
            const std::string set = where + "." + name + "[" + std::to_string(s) + "]";
            for (std::size_t r = 0; r < sets[s].rewardDataList.size(); ++r) {
                const HotPlateRewardData& reward = sets[s].rewardDataList[r];
                const std::string field = set + ".rewardDataList[" + std::to_string(r) + "]";
                if (reward.rewardId.IsEmpty() || reward.rewardId.IsNone())
                    throw engine::ContentError(asset, field + ".rewardId", "is empty");
                // Columns count from 0, so a widest column of 2 needs at least three quantities in
                // every reward.
                if (static_cast<int>(reward.quantityList.size()) <= widest)
                    throw engine::ContentError(asset, field + ".quantityList",
                                               "has no quantity for column " + std::to_string(widest));
            }
            // Only columns that some entry points to are tested; a set may offer nothing in a
            // column no round reads.
            for (int column : columns)
                if (!sets[s].OffersColumn(column))
                    throw engine::ContentError(asset, set,
                                               "offers nothing in column " + std::to_string(column));
        }
    };
    checkSets(normalPlateRewardSetList, "normalPlateRewardSetList");
    checkSets(jackpotPlateRewardSetList, "jackpotPlateRewardSetList");
    if (finalRoundReward.rewardId.IsEmpty() || finalRoundReward.quantity <= 0)
        throw engine::ContentError(asset, where + ".finalRoundReward", "needs an id and a quantity above 0");
}

}  // namespace game
