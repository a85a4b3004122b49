#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

struct ItemData;
class EntityAssetSO;

/// One filled slot of a saved entity: the slot's key and the item asset in it.
struct ItemSaveStateData {
    std::string uid;  // slot key
    std::string iid;  // item asset id

    ItemSaveStateData() = default;
    ItemSaveStateData(std::string slotKey, std::string assetId)
        : uid(std::move(slotKey)), iid(std::move(assetId)) {}
    static ItemSaveStateData CopyByValue(const ItemSaveStateData& other) { return {other.uid, other.iid}; }
    bool operator==(const ItemSaveStateData& other) const = default;

    /// {slot key, asset id} of a slot; empty ids are logged, the entry made anyway.
    static ItemSaveStateData GenerateNewSaveStateDatFromItemData(const ItemData& slot);
    /// {fixedItemId, itemId} of an item asset, checked the same way.
    static ItemSaveStateData GenerateNewSaveStateDataFromAsset(const EntityAssetSO& asset);

    /// The two checks both entry kinds make before they are made.
    static void LogEmptyIds(const std::string& slotKey, const std::string& assetId,
                            const std::string& slotNote, const std::string& keyNote);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemSaveStateData, uid, iid)

}  // namespace game
