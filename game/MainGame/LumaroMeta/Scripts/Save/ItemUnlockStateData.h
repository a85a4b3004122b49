#pragma once
#include <string>

#include "engine/json/Json.h"

namespace game {

struct ItemData;
class EntityAssetSO;

/// One choice item the player unlocked on an entity: the slot's key and the item asset.
struct ItemUnlockStateData {
    std::string uid;  // slot key
    std::string iid;  // item asset id

    ItemUnlockStateData() = default;
    ItemUnlockStateData(std::string slotKey, std::string assetId)
        : uid(std::move(slotKey)), iid(std::move(assetId)) {}
    static ItemUnlockStateData CopyByValue(const ItemUnlockStateData& other) {
        return {other.uid, other.iid};
    }
    bool operator==(const ItemUnlockStateData& other) const = default;

    static ItemUnlockStateData GenerateNewUnlockStateDatFromItemData(const ItemData& slot);
    static ItemUnlockStateData GenerateNewUnlockStateDataFromAsset(const EntityAssetSO& asset);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemUnlockStateData, uid, iid)

}  // namespace game
