/*
 * Plays a swap of looks backwards and records its result. The full choice list keeps the look in
 * place at position 0, and a second list without it is what callers get to show.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemUpdateCommand.h"

#include <algorithm>

#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"

namespace game {

void ItemUpdateCommand::SetItemsData(const std::vector<ItemData>& records,
                                     const ScenarioEntity::ItemMap& lookup) {
    ItemChoiceCommand::SetItemsData(records, lookup);
    // Four records give positions 1 to 3 here, so position 0 of this list is position 1 of the
    // full one. The test keeps an empty list from stepping past its end.
    filteredChoiceItemsData.assign(choiceItemsData.begin() + (choiceItemsData.empty() ? 0 : 1),
                                   choiceItemsData.end());
}

void ItemUpdateCommand::Backward(bool instant, Callback done) {
    onComplete = std::move(done);
    // Operate takes its id by reference, so these local copies stay valid even if the members
    // change during the first operation.
    const std::optional<LumaroId> restored = oldItemId;
    // Instantly, a preview of the look already in place is not taken off again.
    const bool takeOff = newItemId && !(instant && oldItemId && *newItemId == *oldItemId);
    const std::optional<LumaroId> taken = takeOff ? newItemId : std::nullopt;
    const int started = (restored ? 1 : 0) + (taken ? 1 : 0);
    if (started == 0) {
        OneEnded();
        return;
    }
    // Both operations are counted before either starts; counted one by one, a first one that ends
    // immediately would look like the last.
    totalEffects += started;
    if (restored) Operate(*restored, true, instant);
    if (taken) Operate(*taken, false, instant);
}

void ItemUpdateCommand::UpdateSaveState() {
    RemoveEveryChoice();
    if (newItemId)
        if (EntityAssetSO* asset = GetItemSO(newItemId->Id())) {
            std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
            // The list is read again after the removal, and the test keeps a second entry of the
            // same asset out.
            if (std::none_of(state.begin(), state.end(),
                             [&](const ItemSaveStateData& entry) { return entry.iid == newItemId->Id(); }))
                state.push_back(ItemSaveStateData::GenerateNewSaveStateDataFromAsset(*asset));
            TargetEntitySaveData->UpdateState(state);
        }
    RecordUnlock();
    TargetEntitySaveData->UpdatePlayerProgress(taskIndex);
    SaveStory();
}

std::vector<ChoiceItemData> ItemUpdateCommand::GetChoiceItemsData() {
    std::optional<LumaroId> set = FindPreviouslySetId();
    for (ChoiceItemData& choice : filteredChoiceItemsData)
        choice.UpdateSelectionState(set ? set->Id() : std::string());
    return filteredChoiceItemsData;
}

}  // namespace game
