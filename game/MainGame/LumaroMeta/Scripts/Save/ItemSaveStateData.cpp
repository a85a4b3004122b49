/*
 * Makes the saved entries, looks and unlocks alike, from either a slot description or an item
 * asset. Each of the four makers first passes its two ids through the same check and then builds
 * the entry from them. The check only logs, so a caller still gets an entry when an id is blank.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/ItemSaveStateData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/ItemUnlockStateData.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemData.h"

namespace game {
namespace {

// True for an empty text too, as all_of holds over no characters. The lambda takes unsigned char
// because isspace is undefined for negative values, which a plain char can hold.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

// Each note should name the item by something other than the id being checked: a blank asset id is
// reported with the slot key, a blank slot key with the asset id or the asset's name.
void ItemSaveStateData::LogEmptyIds(const std::string& slotKey, const std::string& assetId,
                                    const std::string& slotNote, const std::string& keyNote) {
    if (IsBlank(assetId))
        engine::Log::Error("Empty ID Passed in for default state, verify and fix " + slotNote);
    if (IsBlank(slotKey))
        engine::Log::Error(
            "Empty ID Passed in as FIXED KEY !, Fix or entire player state will be messed up, at " + keyNote);
}

ItemSaveStateData ItemSaveStateData::GenerateNewSaveStateDatFromItemData(const ItemData& slot) {
    LogEmptyIds(slot.UniqueDataSaveKey(), slot.lumaroAssetId.Id(), slot.UniqueDataSaveKey(),
                slot.lumaroAssetId.Id());
    return {slot.UniqueDataSaveKey(), slot.lumaroAssetId.Id()};
}

ItemSaveStateData ItemSaveStateData::GenerateNewSaveStateDataFromAsset(const EntityAssetSO& asset) {
    LogEmptyIds(asset.FixedItemId(), asset.ItemId().Id(), asset.FixedItemId(), asset.name);
    return {asset.FixedItemId(), asset.ItemId().Id()};
}

ItemUnlockStateData ItemUnlockStateData::GenerateNewUnlockStateDatFromItemData(const ItemData& slot) {
    ItemSaveStateData::LogEmptyIds(slot.UniqueDataSaveKey(), slot.lumaroAssetId.Id(),
                                   slot.UniqueDataSaveKey(), slot.lumaroAssetId.Id());
    return {slot.UniqueDataSaveKey(), slot.lumaroAssetId.Id()};
}

ItemUnlockStateData ItemUnlockStateData::GenerateNewUnlockStateDataFromAsset(const EntityAssetSO& asset) {
    ItemSaveStateData::LogEmptyIds(asset.FixedItemId(), asset.ItemId().Id(), asset.FixedItemId(), asset.name);
    return {asset.FixedItemId(), asset.ItemId().Id()};
}

}  // namespace game
