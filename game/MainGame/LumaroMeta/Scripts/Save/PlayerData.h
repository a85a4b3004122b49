#pragma once
#include <deque>
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/ScenarioSaveData.h"

namespace game {

/// The whole story progress: per scenario (number N at position N - 1)
/// whether it is open and finished and its entities' state; the scenario
/// unlocked last; the player's name. Saved whole as one JSON text by
/// LumaroPlayerDataHandler; every part of the story changes it in place, and
/// records handed out stay where they are as the list grows.
class PlayerData final {
public:
    std::deque<ScenarioSaveData> scenariosData;
    int unlockedScenarioIndex = 0;
    std::string playerName = "player";

    /// The record of scenario N (from 1), fresh ones appended up to it.
    /// Throws std::invalid_argument for N below 1.
    ScenarioSaveData& GetScenarioSaveData(int scenarioNumber);
    void MarkScenarioComplete(int scenarioNumber);
    /// Makes N the scenario unlocked last (lower ones too) and opens its record.
    void UnlockScenario(int scenarioNumber);
    void SetPlayerName(std::string name) { playerName = std::move(name); }
    int UnlockedScenarioIndex() const { return unlockedScenarioIndex; }
    const std::string& PlayerName() const { return playerName; }

    bool operator==(const PlayerData& other) const = default;
};

void to_json(engine::json::Value& json, const PlayerData& data);
void from_json(const engine::json::Value& json, PlayerData& data);

}  // namespace game
