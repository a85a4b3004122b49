/*
 * Joins an entity's default and choice slots and finds a slot by its save key. The first request
 * copies every slot into a sorted map, and later requests read only that map, so edits to the two
 * lists after it is filled are not seen.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ItemsDataSO.h"

#include "engine/content/ContentError.h"
#include "engine/core/Log.h"

namespace game {

std::vector<ItemData> ItemsDataSO::GetAllAssetsData() const {
    std::vector<ItemData> all = defaultStateAssets;
    all.insert(all.end(), choiceControlledAssets.begin(), choiceControlledAssets.end());
    return all;
}

int ItemsDataSO::GetAssetsCount() const {
    return static_cast<int>(defaultStateAssets.size() + choiceControlledAssets.size());
}

const ItemData* ItemsDataSO::GetItemByUniqueKey(std::string_view key) {
    // Emptiness is the only mark of an unbuilt lookup, so an entity without slots builds again at
    // each request.
    if (fixedKeyItemLookup.empty()) BuildLookup();
    if (key.empty()) {
        engine::Log::Error("Request Key Null");
        return nullptr;
    }
    auto found = fixedKeyItemLookup.find(key);
    if (found == fixedKeyItemLookup.end()) {
        engine::Log::Error("Key not present in lookup " + std::string(key));
        return nullptr;
    }
    // Points into the lookup's own copy, not into the authored lists.
    return &found->second;
}

void ItemsDataSO::BuildLookup() {
    std::map<std::string, ItemData, std::less<>> lookup;
    std::string text = "LOOKUP DATA \n";
    for (const ItemData& slot : GetAllAssetsData()) {
        if (!lookup.emplace(slot.UniqueDataSaveKey(), slot).second)
            throw engine::ContentError(name, "unique_save_key",
                                       "repeats the slot key '" + slot.UniqueDataSaveKey() + "'");
        text += slot.UniqueDataSaveKey() + " -- " + slot.lumaroAssetId.Id() + " \n";
    }
    engine::Log::Info(text);
    // Stored only once complete: a repeated key throws earlier and leaves the lookup empty, so the
    // next request throws again.
    fixedKeyItemLookup = std::move(lookup);
}

}  // namespace game
