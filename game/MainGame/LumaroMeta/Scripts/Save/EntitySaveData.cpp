/*
 * Holds one entity's progress and turns it into JSON and back. New task progress goes into the set
 * alone, so the list lags behind until a write refreshes it from the set, and a read has to fill
 * the set from the list before anyone asks which tasks are done.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"

#include "engine/core/Log.h"

namespace game {

void EntitySaveData::OnInitialGeneration() {
    itemSaveData.clear();
    itemUnlockData.clear();
    associatedTasksIdHash.clear();
    playerTaskProgress.clear();
    playerTaskProgressHash.clear();
}

void EntitySaveData::UpdatePlayerProgress(int taskIndex) {
    engine::Log::Info("Progress Added " + std::to_string(taskIndex));
    playerTaskProgressHash.insert(taskIndex);
}

void EntitySaveData::OnBeforeSerialize() {
    playerTaskProgress.assign(playerTaskProgressHash.begin(), playerTaskProgressHash.end());
}

void EntitySaveData::OnAfterDeserialize() {
    // Duplicates collapse and the order becomes ascending: a saved [3, 1, 3] gives the set {1, 3}
    // and is next written as [1, 3].
    playerTaskProgressHash = std::set<int>(playerTaskProgress.begin(), playerTaskProgress.end());
}

void to_json(engine::json::Value& json, const EntitySaveData& data) {
    // Refreshing the list changes the record, so it is done on a copy and the const one stays as
    // it was.
    EntitySaveData written = data;
    written.OnBeforeSerialize();
    json = engine::json::Value::object();
    json["playerTaskProgress"] = written.playerTaskProgress;
    json["itemSaveData"] = written.itemSaveData;
    json["itemUnlockData"] = written.itemUnlockData;
    json["associatedTasksIdHash"] = written.associatedTasksIdHash;
}

void from_json(const engine::json::Value& json, EntitySaveData& data) {
    engine::json::detail::RequireObject(json);
    EntitySaveData read;
    engine::json::detail::ReadMember(json, "playerTaskProgress", read.playerTaskProgress, std::vector<int>{});
    engine::json::detail::ReadMember(json, "itemSaveData", read.itemSaveData,
                                     std::vector<ItemSaveStateData>{});
    engine::json::detail::ReadMember(json, "itemUnlockData", read.itemUnlockData,
                                     std::vector<ItemUnlockStateData>{});
    engine::json::detail::ReadMember(json, "associatedTasksIdHash", read.associatedTasksIdHash,
                                     std::string{});
    // Without this the set would stay empty, and the next write would replace the saved tasks with
    // an empty list.
    read.OnAfterDeserialize();
    data = std::move(read);
}

}  // namespace game
