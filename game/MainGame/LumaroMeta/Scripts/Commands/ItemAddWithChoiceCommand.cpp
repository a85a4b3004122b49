/*
 * Takes a picked look back and records the pick for tasks that may start without a look. Backward
 * relies on the two ids kept by Forward, and so does the save step, which therefore has to run
 * before ResetCommand clears them.
 */
#include "game/MainGame/LumaroMeta/Scripts/Commands/ItemAddWithChoiceCommand.h"

#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/EntityAssetSO.h"

namespace game {

void ItemAddWithChoiceCommand::Backward(bool instant, Callback done) {
    onComplete = std::move(done);
    const int started = (newItemId ? 1 : 0) + (oldItemId ? 1 : 0);
    if (started == 0) {
        OneEnded();  // nothing to take back: done at once
        return;
    }
    // Raised by the full number before either item starts, as an instant item may call back at
    // once. With both ids kept, 2 is added, so the first callback cannot end the play.
    totalEffects += started;
    // Copies, because a callback that runs inside the first Operate may reset the members.
    const std::optional<LumaroId> taken = newItemId, restored = oldItemId;
    if (taken) Operate(*taken, false, instant);
    if (restored) Operate(*restored, true, instant);
}

void ItemAddWithChoiceCommand::UpdateSaveState() {
    // Old entries are cleared only when a look was replaced; otherwise the new entry is simply
    // appended.
    if (oldItemId) RemoveEveryChoice();
    if (newItemId)
        if (EntityAssetSO* asset = GetItemSO(newItemId->Id())) {
            std::vector<ItemSaveStateData> state = TargetEntitySaveData->GetSavedState();
            state.push_back(ItemSaveStateData::GenerateNewSaveStateDataFromAsset(*asset));
            TargetEntitySaveData->UpdateState(state);
        }
    RecordUnlock();
    TargetEntitySaveData->UpdatePlayerProgress(taskIndex);
    SaveStory();
}

std::vector<ChoiceItemData> ItemAddWithChoiceCommand::GetChoiceItemsData() {
    if (std::optional<LumaroId> set = FindPreviouslySetId())
        for (ChoiceItemData& choice : choiceItemsData)
            choice.UpdateSelectionState(set->Id());
    return choiceItemsData;
}

}  // namespace game
