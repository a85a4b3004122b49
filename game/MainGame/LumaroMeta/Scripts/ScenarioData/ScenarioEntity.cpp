/*
 * Binds an entity's item assets to the objects placed in its template, then uses that binding to
 * set the saved items again. LoadItems has to run before Init and ReadItem, because both look ids
 * up in the map it fills.
 */
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

#include <algorithm>
#include <cctype>

#include "engine/content/ContentError.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"

namespace game {
namespace {

// Empty text counts as blank, since all_of is true for an empty range. The unsigned char parameter
// keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void ScenarioEntity::LoadItems(ItemMap items) {
    allLumaroItems = std::move(items);
    for (const auto& [id, asset] : allLumaroItems) {
        // The first live object with the asset's itemName wins; without a match the asset is left
        // unbound here.
        for (const engine::Weak<Item>& placed : itemObjects) {
            Item* item = placed.Get();
            if (item == nullptr || item->gameObject().name() != asset->ItemName()) continue;
            asset->SetInstantiatedItem(item);
            break;
        }
    }
}

void ScenarioEntity::Init(EntitySaveData& saved) {
    engine::Log::Info("Applying last state");
    const std::vector<ItemSaveStateData> states = saved.GetSavedState();
    // This pass only reports and drops nothing, so the next loop has to look the ids up again.
    for (const ItemSaveStateData& state : states) {
        if (IsBlank(state.iid))
            engine::Log::Error("Empty ID in asset data, Skipping");
        else if (allLumaroItems.count(state.iid) == 0)
            engine::Log::Error(state.iid);
    }
    for (const ItemSaveStateData& state : states) {
        auto found = allLumaroItems.find(state.iid);
        if (found == allLumaroItems.end()) continue;  // logged above; the repair filter drops it next time
        Item* item = found->second->GetInstantiatedItem(nullptr);
        item->InstantSetItem({});
    }
}

EntityAssetSO& ScenarioEntity::ReadItem(const LumaroId& id) const {
    auto found = allLumaroItems.find(id.Id());
    if (found == allLumaroItems.end())
        throw engine::ContentError(entityId.Id(), "entityAssets", "has no item '" + id.Id() + "'");
    return *found->second;
}

}  // namespace game
