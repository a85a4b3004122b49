/*
 * Resets, saves and loads one scenario's record and answers which tasks are done across its two
 * entities. The union of their task sets is built from both when asked for and is left out of the
 * JSON, so a loaded record starts with an empty one and fills it at the first question.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/ScenarioSaveData.h"

namespace game {

void ScenarioSaveData::OnInitialGeneration() {
    characterSaveData = EntitySaveData();
    characterSaveData.OnInitialGeneration();
    roomSaveData = EntitySaveData();
    roomSaveData.OnInitialGeneration();
    IsUnlocked = false;
    IsCompleted = false;
}

const std::set<int>& ScenarioSaveData::GetCombinedTaskProgress() {
    // The sum counts a task done on both entities twice. With {1, 2} and {4} it is 3, the union
    // reaches 3, and later calls return at once. With {1, 2} and {2, 3} it is 4 but the union
    // holds 3, so the merge runs at each call and inserts nothing new.
    const std::size_t expected =
        characterSaveData.PlayerProgressHash().size() + roomSaveData.PlayerProgressHash().size();
    if (combinedTaskProgress.size() == expected) return combinedTaskProgress;
    combinedTaskProgress.insert(characterSaveData.PlayerProgressHash().begin(),
                                characterSaveData.PlayerProgressHash().end());
    combinedTaskProgress.insert(roomSaveData.PlayerProgressHash().begin(),
                                roomSaveData.PlayerProgressHash().end());
    return combinedTaskProgress;
}

void to_json(engine::json::Value& json, const ScenarioSaveData& data) {
    json = engine::json::Value::object();
    json["IsUnlocked"] = data.IsUnlocked;
    json["IsCompleted"] = data.IsCompleted;
    json["currentDefaultAnimationProgress"] = data.currentDefaultAnimationProgress;
    json["characterSaveData"] = data.characterSaveData;
    json["roomSaveData"] = data.roomSaveData;
}

void from_json(const engine::json::Value& json, ScenarioSaveData& data) {
    engine::json::detail::RequireObject(json);
    ScenarioSaveData read;
    read.OnInitialGeneration();
    engine::json::detail::ReadMember(json, "IsUnlocked", read.IsUnlocked, false);
    engine::json::detail::ReadMember(json, "IsCompleted", read.IsCompleted, false);
    engine::json::detail::ReadMember(json, "currentDefaultAnimationProgress",
                                     read.currentDefaultAnimationProgress, 0.0f);
    engine::json::detail::ReadMember(json, "characterSaveData", read.characterSaveData, EntitySaveData{});
    engine::json::detail::ReadMember(json, "roomSaveData", read.roomSaveData, EntitySaveData{});
    // This also replaces the cached union with the empty one of the fresh record.
    data = std::move(read);
}

}  // namespace game
