#pragma once
#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"

/// A story save at scenario 2, scenario 1 done.
inline std::string SaveAtScenarioTwo() {
    game::PlayerData story;
    story.unlockedScenarioIndex = 2;
    story.GetScenarioSaveData(1).IsUnlocked = true;
    story.GetScenarioSaveData(1).IsCompleted = true;
    story.GetScenarioSaveData(2).IsUnlocked = true;
    return engine::json::Value(story).dump();
}
