#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// One stored item: its id and its own record as its kind writes it.
struct StorageSlotData {
    std::string itemId;
    std::string data;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StorageSlotData, itemId, data)

/// The stored items, one entry per occupied slot in slot order from slot 0.
struct StorageData {
    std::vector<StorageSlotData> storageSlotDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StorageData, storageSlotDatas)

/// The storage's saved record, the "storageData" member of the board's GameData.
/// Fields are written by name in this order. A record whose CurrentSlotCount
/// is 0 counts as absent: the storage then starts with its free slots.
struct StoragePlayerData {
    bool isStorageUsed = false;              // set by the first item ever stored; never cleared
    std::optional<StorageData> storageData;  // null in a new record; an empty one is made at load
    int CurrentSlotCount = 0;                // slots owned, free plus bought
    int SingleSlotCostIndex = 0;             // position in the single-slot price list
    int MultipleSlotCostIndex = 0;           // position in the pack list
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoragePlayerData, isStorageUsed, storageData,
                                                CurrentSlotCount, SingleSlotCostIndex, MultipleSlotCostIndex)

}  // namespace game
