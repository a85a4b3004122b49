/*
 * Loads the storage prices, rejects content the lookups could not work with and answers price
 * queries by index. Load checks both lists before it calls Init, which derives the capacity from
 * them. The lookups rely on those checks: they bound the index but do not test for an empty list.
 */
#include "game/MainGame/Systems/Storage/StoragePurchaseDataSO.h"

#include <algorithm>
#include <string>

#include "engine/content/ContentError.h"

namespace game {

const RewardData& SingleSlotCostDataSO::GetSingleSlotData(int index) const {
    int last = static_cast<int>(singleSlotCostDatas.size()) - 1;
    // With 3 entries, index 7 gives entry 2 and index -1 gives entry 0. The list must not be
    // empty: last would be -1, below the lower bound, which std::clamp does not allow.
    return singleSlotCostDatas[std::clamp(index, 0, last)];
}

const BulkSlotCostData& BulkSlotCostDataSO::GetBulkSlotData(int index) const {
    int last = static_cast<int>(bulkSlotCostDatas.size()) - 1;
    return bulkSlotCostDatas[std::clamp(index, 0, last)];
}

void StoragePurchaseDataSO::Init() {
    // Starts again from the free slots, so a repeated call does not add the packs twice. With 5
    // free slots and packs of 3 and 4 the capacity is 12.
    _capacity = freeSlotCount;
    for (const BulkSlotCostData& pack : bulkSlotCostDataSO.bulkSlotCostDatas)
        _capacity += pack.noOfSlot;
}

std::shared_ptr<StoragePurchaseDataSO> StoragePurchaseDataSO::Load(const engine::ContentFile& file) {
    auto data = std::make_shared<StoragePurchaseDataSO>(file.Read<StoragePurchaseDataSO>());
    // A field left out of the JSON keeps its default, so a missing freeSlotCount arrives as 0 and
    // is rejected here.
    if (data->freeSlotCount < 1)
        throw engine::ContentError(file.Name(), "freeSlotCount", "must be at least 1");
    const std::vector<RewardData>& singles = data->singleSlotCostDataSO.singleSlotCostDatas;
    if (singles.empty())
        throw engine::ContentError(file.Name(), "singleSlotCostDataSO.singleSlotCostDatas", "is empty");
    for (std::size_t i = 0; i < singles.size(); ++i) {
        std::string at = "singleSlotCostDataSO.singleSlotCostDatas[" + std::to_string(i) + "]";
        if (singles[i].Id().empty()) throw engine::ContentError(file.Name(), at + ".rewardId", "is empty");
        // A price of 0 is accepted; only negative ones are refused.
        if (singles[i].quantity < 0)
            throw engine::ContentError(file.Name(), at + ".quantity", "must not be negative");
    }
    const std::vector<BulkSlotCostData>& packs = data->bulkSlotCostDataSO.bulkSlotCostDatas;
    if (packs.empty())
        throw engine::ContentError(file.Name(), "bulkSlotCostDataSO.bulkSlotCostDatas", "is empty");
    for (std::size_t i = 0; i < packs.size(); ++i) {
        std::string at = "bulkSlotCostDataSO.bulkSlotCostDatas[" + std::to_string(i) + "]";
        if (packs[i].noOfSlot < 1)
            throw engine::ContentError(file.Name(), at + ".noOfSlot", "must be at least 1");
        if (packs[i].costData.Id().empty())
            throw engine::ContentError(file.Name(), at + ".costData.rewardId", "is empty");
        if (packs[i].costData.quantity < 0)
            throw engine::ContentError(file.Name(), at + ".costData.quantity", "must not be negative");
    }
    // The capacity is not among the JSON fields, so it stays 0 until this call.
    data->Init();
    return data;
}

}  // namespace game
