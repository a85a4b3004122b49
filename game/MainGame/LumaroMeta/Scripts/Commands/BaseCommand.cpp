/*
 * Gives the commands their way from an asset id to the entity's item object, and the checks and
 * story save they share. An id is looked up in the entity's map for its asset, and the asset then
 * hands out the item. A missing entity or unknown id ends in null, which GetItem also logs and
 * GetItemSO passes back silently.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntity.h"

namespace game {

EntityAssetSO* BaseCommand::GetItemSO(const std::string& assetId) const {
    ScenarioEntity* entity = targetEntity.Get();
    if (entity == nullptr) return nullptr;
    auto found = entity->allLumaroItems.find(assetId);
    return found == entity->allLumaroItems.end() ? nullptr : found->second.get();
}

Item* BaseCommand::GetItem(const std::string& assetId) const {
    EntityAssetSO* asset = GetItemSO(assetId);
    if (asset == nullptr) {
        engine::Log::Error("Command of task " + std::to_string(taskIndex) + ": no item asset " + assetId);
        return nullptr;
    }
    return asset->GetInstantiatedItem(nullptr);
}

// Asks through the virtual GetChoiceItemsData, so a command without choices gets an empty list and
// answers false.
bool BaseCommand::HasPremiumItems() {
    for (const ChoiceItemData& choice : GetChoiceItemsData())
        if (choice.PurchaseType == PurchaseType::Currency) return true;
    return false;
}

void BaseCommand::SaveStory() {
    if (LumaroPlayerDataHandler* handler = LumaroPlayerDataHandler::Instance()) handler->SaveData();
}

}  // namespace game
