/*
 * Repairs one entity's saved looks and unlocks against the slots and the task list passed in, then
 * has the story save written. Both lists are copied out of the record, cleaned there, and put
 * back; only then is the record's task list version compared, since a mismatch drops the looks and
 * builds them again. The fields carry the run's inputs to the private steps, so those steps work
 * only inside FilterSaveData.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveDataFilter.h"

#include <string>

#include "engine/core/Log.h"
#include "game/MainGame/LumaroMeta/Scripts/Commands/BaseCommand.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/LumaroPlayerDataHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"

namespace game {

void EntitySaveDataFilter::FilterSaveData(EntitySaveData& saveData, ItemsDataSO& items, TasksDataSO& tasks) {
    entitySaveData = &saveData;
    itemsData = &items;
    tasksData = &tasks;
    itemsSaveStateData = saveData.GetSavedState();
    itemsUnlockStateData = saveData.GetUnlockState();

    // An empty version marks a record never set up. ApplyDefaultState also stamps the current
    // version on it, so the version check further down finds a match and does not reset it a
    // second time.
    if (saveData.associatedTasksIdHash.empty()) {
        ApplyDefaultState();
        itemsUnlockStateData.clear();
    }
    RemoveVanishedSlots(itemsSaveStateData);
    FollowChangedAssets(itemsSaveStateData);
    RemoveVanishedSlots(itemsUnlockStateData);
    FollowChangedAssets(itemsUnlockStateData);

    saveData.UpdateState(itemsSaveStateData);
    // ApplyDefaultState appends to this list, so it has to be empty before a reset; otherwise the
    // old looks would stay in front of the default ones.
    itemsSaveStateData.clear();
    saveData.UpdateUnlockState(itemsUnlockStateData);
    itemsUnlockStateData.clear();

    if (saveData.associatedTasksIdHash != tasks.versionHashId) {
        engine::Log::Info("Change detected in Task Sequence, Resetting State. Old Id" +
                          saveData.associatedTasksIdHash + " new id: " + tasks.versionHashId);
        ApplyDefaultState();
        // The default look goes into the record before the replay, because the tasks' commands
        // work on the record and not on this working list.
        saveData.UpdateState(itemsSaveStateData);
        itemsSaveStateData.clear();
        ReplayDoneTasks();
    }

    // With no handler awake the repair still holds in memory, but nothing is written here.
    if (LumaroPlayerDataHandler* handler = LumaroPlayerDataHandler::Instance()) handler->SaveData();
    entitySaveData = nullptr;
    itemsData = nullptr;
    tasksData = nullptr;
}

void EntitySaveDataFilter::ApplyDefaultState() {
    entitySaveData->associatedTasksIdHash = tasksData->versionHashId;
    std::string line = "Initializing char saveData with DEFAULT STATE items";
    for (const ItemData& slot : itemsData->DefaultStateItemsData()) {
        itemsSaveStateData.push_back(ItemSaveStateData::GenerateNewSaveStateDatFromItemData(slot));
        line += slot.LumaroAssetId().Id() + " \n";
    }
    engine::Log::Info(line);
}

template <class State>
void EntitySaveDataFilter::RemoveVanishedSlots(std::vector<State>& states) {
    std::string removed;
    bool any = false;
    std::vector<State> kept;
    for (State& state : states) {
        // The slot key alone decides: an entry stays, in its old order, while some slot still has
        // its uid, even if the item in that slot is now another one.
        if (itemsData->GetItemByUniqueKey(state.uid) != nullptr) {
            kept.push_back(std::move(state));
            continue;
        }
        any = true;
        removed += state.uid + " \n";
    }
    states = std::move(kept);
    if (any) engine::Log::Info("Useless Ids found and removed " + removed);
}

template <class State>
void EntitySaveDataFilter::FollowChangedAssets(std::vector<State>& states) {
    for (State& state : states) {
        const ItemData* slot = itemsData->GetItemByUniqueKey(state.uid);
        if (slot == nullptr) continue;
        const std::string& current = slot->LumaroAssetId().Id();
        if (state.iid == current) continue;
        engine::Log::Info("ASSET CHANGE DETECTED WITH ID " + state.iid + " old '" + state.iid + "' -> new '" +
                          current + "'");
        engine::Log::Info("MODIFYING ASSET WITH ID '" + state.iid + "' IN AFTER STATE WITH '" + current +
                          "'");
        // Only the item id follows the slot; the uid stays, as it is the key by which the entry is
        // found. The change comes after the log lines because they print the old id.
        state.iid = current;
    }
}

void EntitySaveDataFilter::ReplayDoneTasks() {
    const std::set<int>& done = entitySaveData->PlayerProgressHash();
    // The order is that of the task list, not the order in which tasks were done. With tasks 3, 1,
    // 2 listed and {1, 3} done, 3 runs first, then 1, and 2 is skipped. Done tasks no longer in
    // the list have nothing to replay but stay in the set.
    for (const std::shared_ptr<TaskDataSO>& task : tasksData->tasks) {
        if (task == nullptr || done.count(task->TaskIndex()) == 0) continue;
        BaseCommand* command = task->TaskCommand.get();
        if (command == nullptr) {
            engine::Log::Error("Applying Save filter Operations for task " +
                               std::to_string(task->TaskIndex()) + ": the task has no command");
            continue;
        }
        engine::Log::Info("Applying Save filter Operations for task" + command->GetFilterDesc());
        command->ExecuteSaveFilter();
    }
}

}  // namespace game
