#pragma once
#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/json/Json.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The price of one slot while the single-slot index stands at its position.
struct SingleSlotCostDataSO {
    std::vector<RewardData> singleSlotCostDatas;  // not empty

    /// The entry at index, the last one past the end (the last price repeats).
    const RewardData& GetSingleSlotData(int index) const;
    int GetCost(int index) const { return GetSingleSlotData(index).quantity; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SingleSlotCostDataSO, singleSlotCostDatas)

/// One pack of slots: its price and how many slots it adds.
struct BulkSlotCostData {
    RewardData costData;
    int noOfSlot = 0;  // at least 1
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BulkSlotCostData, costData, noOfSlot)

/// The packs on offer, one after the other; the last stays on offer.
struct BulkSlotCostDataSO {
    std::vector<BulkSlotCostData> bulkSlotCostDatas;  // not empty

    /// The pack at index, bounded to the list: a saved index past the list
    /// after a content change must not read outside it.
    const BulkSlotCostData& GetBulkSlotData(int index) const;
    int GetCost(int index) const { return GetBulkSlotData(index).costData.quantity; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BulkSlotCostDataSO, bulkSlotCostDatas)

/// Authored storage tuning: the free slots and the two price lists, read
/// from content/Storage/StorageDataSO.json. Shared by every board entry.
struct StoragePurchaseDataSO {
    SingleSlotCostDataSO singleSlotCostDataSO;
    BulkSlotCostDataSO bulkSlotCostDataSO;
    int freeSlotCount = 0;  // slots owned from the start; at least 1
    int _capacity = 0;      // computed by Init

    /// The most slots the buy buttons offer: the free slots plus every pack's
    /// slots. Single slots are sold up to it; the price list's last entry repeats.
    void Init();
    int Capacity() const { return _capacity; }
    int GetFreeSlotCount() const { return freeSlotCount; }
    int GetSingleSlotCost(int index) const { return singleSlotCostDataSO.GetCost(index); }
    int GetBulkSlotCost(int index) const { return bulkSlotCostDataSO.GetCost(index); }
    int PackCount() const { return static_cast<int>(bulkSlotCostDataSO.bulkSlotCostDatas.size()); }

    /// Throws engine::ContentError naming the asset and the field.
    static std::shared_ptr<StoragePurchaseDataSO> Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoragePurchaseDataSO, singleSlotCostDataSO,
                                                bulkSlotCostDataSO, freeSlotCount)

}  // namespace game
