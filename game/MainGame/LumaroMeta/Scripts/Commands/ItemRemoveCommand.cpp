/*
 * Takes one item off its entity, or puts it back when undone, by handing each of the four play
 * forms to the live item together with the caller's callback. The two save methods touch only the
 * saved state: they edit a local list, write it back and then save the story.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemRemoveCommand.h"

#include <algorithm>

#include "game/MainGame/LumaroMeta/Scripts/Items/Item.h"

namespace game {

void ItemRemoveCommand::ExecuteCommand(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->UnsetItem(std::move(onComplete));
}

void ItemRemoveCommand::UndoCommand(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->SetItem(std::move(onComplete));
}

void ItemRemoveCommand::ExecuteCommandInstant(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->InstantUnsetItem(std::move(onComplete));
}

void ItemRemoveCommand::UndoCommandInstant(Callback onComplete) {
    if (Item* item = GetItem(TargetItemId())) item->InstantSetItem(std::move(onComplete));
}

// Matches on the save key and drops one entry at most, while UpdateSaveState matches on the asset
// id and drops all matches. With no match the list is written back as it was and the story is
// still saved.
void ItemRemoveCommand::ExecuteSaveFilter() {
    std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
    const std::string& key = itemData.UniqueDataSaveKey();
    auto first =
        std::find_if(state.begin(), state.end(), [&](const ItemSaveStateData& e) { return e.uid == key; });
    // Erasing at end() is undefined, so a missing entry must skip this.
    if (first != state.end()) state.erase(first);
    TargetEntitySaveData->UpdateState(state);
    SaveStory();
}

void ItemRemoveCommand::UpdateSaveState() {
    std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
    std::erase_if(state, [&](const ItemSaveStateData& e) { return e.iid == TargetItemId(); });
    TargetEntitySaveData->UpdateState(state);
    TargetEntitySaveData->UpdatePlayerProgress(taskIndex);
    SaveStory();
}

std::string ItemRemoveCommand::GetDesc() const {
    return "Remove Command\nItems :- " + TargetItemId() + ":";
}

std::string ItemRemoveCommand::GetFilterDesc() const {
    return "Removing item " + TargetItemId() + " with FK " + itemData.UniqueDataSaveKey();
}

}  // namespace game
