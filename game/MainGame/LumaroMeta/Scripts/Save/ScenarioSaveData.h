#pragma once
#include <set>

#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/EntitySaveData.h"

namespace game {

/// The saved state of one scenario: opened, finished, and its two entities.
class ScenarioSaveData final {
public:
    bool IsUnlocked = false;
    bool IsCompleted = false;
    float currentDefaultAnimationProgress = 0.0f;  // kept in the format; always 0
    EntitySaveData characterSaveData;
    EntitySaveData roomSaveData;

    void OnInitialGeneration();
    EntitySaveData& CharacterSaveData() { return characterSaveData; }
    EntitySaveData& RoomSaveData() { return roomSaveData; }
    /// Every task done on the character or the room. A cached union, merged
    /// again only when its size no longer matches the two sets'.
    const std::set<int>& GetCombinedTaskProgress();

    bool operator==(const ScenarioSaveData& other) const {
        return IsUnlocked == other.IsUnlocked && IsCompleted == other.IsCompleted &&
               currentDefaultAnimationProgress == other.currentDefaultAnimationProgress &&
               characterSaveData == other.characterSaveData && roomSaveData == other.roomSaveData;
    }

private:
    std::set<int> combinedTaskProgress;  // never saved
};

void to_json(engine::json::Value& json, const ScenarioSaveData& data);
void from_json(const engine::json::Value& json, ScenarioSaveData& data);

}  // namespace game
