#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/ItemSaveStateData.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/ItemUnlockStateData.h"

namespace game {

/// The saved state of a scenario's character or room: which item fills which
/// slot, which choice items are unlocked, which tasks are done, and for which
/// version of the task list this state was built. The task set is the
/// working copy; the list is only its saved form, refreshed before each
/// write and read back into the set after each read.
class EntitySaveData final {
public:
    std::vector<int> playerTaskProgress;
    std::vector<ItemSaveStateData> itemSaveData;
    std::vector<ItemUnlockStateData> itemUnlockData;
    std::string associatedTasksIdHash;  // empty: never initialised

    void OnInitialGeneration();
    std::vector<ItemSaveStateData> GetSavedState() const { return itemSaveData; }
    void UpdateState(const std::vector<ItemSaveStateData>& states) { itemSaveData = states; }
    std::vector<ItemUnlockStateData> GetUnlockState() const { return itemUnlockData; }
    void UpdateUnlockState(const std::vector<ItemUnlockStateData>& states) { itemUnlockData = states; }
    /// Logs "Progress Added <index>" and adds it once.
    void UpdatePlayerProgress(int taskIndex);
    const std::set<int>& PlayerProgressHash() const { return playerTaskProgressHash; }

    void OnBeforeSerialize();   // the list from the set
    void OnAfterDeserialize();  // the set from the list

    bool operator==(const EntitySaveData& other) const {
        return playerTaskProgressHash == other.playerTaskProgressHash && itemSaveData == other.itemSaveData &&
               itemUnlockData == other.itemUnlockData && associatedTasksIdHash == other.associatedTasksIdHash;
    }

private:
    std::set<int> playerTaskProgressHash;
};

void to_json(engine::json::Value& json, const EntitySaveData& data);
void from_json(const engine::json::Value& json, EntitySaveData& data);

}  // namespace game
