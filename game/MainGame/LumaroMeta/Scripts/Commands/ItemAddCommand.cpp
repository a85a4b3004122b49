/*
 * Plays one item's change through its item object and records it in the entity's save. The four
 * plays look the item up by the same id and differ only in the item method that receives the
 * callback. Both record steps read the saved list, append to it, write it back and then save the
 * story.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemAddCommand.h"

#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"

namespace game {

void ItemAddCommand::ExecuteCommand(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->SetItem(std::move(onComplete));
}

void ItemAddCommand::UndoCommand(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->UnsetItem(std::move(onComplete));
}

void ItemAddCommand::ExecuteCommandInstant(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->InstantSetItem(std::move(onComplete));
}

void ItemAddCommand::UndoCommandInstant(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->InstantUnsetItem(std::move(onComplete));
}

// Builds the entry from the task's own item data, so no asset lookup is needed, and leaves the
// player's progress alone.
void ItemAddCommand::ExecuteSaveFilter() {
    std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
    state.push_back(ItemSaveStateData::GenerateNewSaveStateDatFromItemData(itemData));
    TargetEntitySaveData->UpdateState(state);
    SaveStory();
}

void ItemAddCommand::UpdateSaveState() {
    std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
    // An id without an asset adds no entry, yet the task is still marked done and saved.
    if (EntityAssetSO* asset = GetItemSO(TargetItemId()))
        state.push_back(ItemSaveStateData::GenerateNewSaveStateDataFromAsset(*asset));
    TargetEntitySaveData->UpdateState(state);
    TargetEntitySaveData->UpdatePlayerProgress(taskIndex);
    // Saving comes last so that the stored story holds both the new look and the progress.
    SaveStory();
}

std::string ItemAddCommand::GetDesc() const {
    return "Add Command\nItems :- " + TargetItemId() + ":";
}

std::string ItemAddCommand::GetFilterDesc() const {
    return "Adding item " + TargetItemId() + " with FK " + itemData.UniqueDataSaveKey();
}

}  // namespace game
