/*
 * Finds, opens and finishes scenarios by their number, and writes and reads the whole record as
 * JSON. Every access by number goes through GetScenarioSaveData, which grows the list on demand,
 * so asking about a scenario is enough to create its record and those before it.
 */
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"

#include <stdexcept>

namespace game {

ScenarioSaveData& PlayerData::GetScenarioSaveData(int scenarioNumber) {
    if (scenarioNumber <= 0)
        throw std::invalid_argument("Generating scenario data with index 0 is disallowed.");
    // With one record held and scenario 3 asked for, two fresh ones are added and the one at
    // position 2 is returned. Appending to a deque leaves references to its elements valid, which
    // a vector would not.
    while (static_cast<int>(scenariosData.size()) < scenarioNumber) {
        ScenarioSaveData fresh;
        fresh.OnInitialGeneration();
        scenariosData.push_back(std::move(fresh));
    }
    return scenariosData[scenarioNumber - 1];
}

void PlayerData::MarkScenarioComplete(int scenarioNumber) {
    GetScenarioSaveData(scenarioNumber).IsCompleted = true;
}

void PlayerData::UnlockScenario(int scenarioNumber) {
    unlockedScenarioIndex = scenarioNumber;
    GetScenarioSaveData(scenarioNumber).IsUnlocked = true;
}

void to_json(engine::json::Value& json, const PlayerData& data) {
    json = engine::json::Value::object();
    engine::json::Value scenarios = engine::json::Value::array();
    for (const ScenarioSaveData& scenario : data.scenariosData)
        scenarios.push_back(scenario);
    json["scenariosData"] = std::move(scenarios);
    json["unlockedScenarioIndex"] = data.unlockedScenarioIndex;
    json["playerName"] = data.playerName;
}

void from_json(const engine::json::Value& json, PlayerData& data) {
    engine::json::detail::RequireObject(json);
    PlayerData read;
    std::vector<ScenarioSaveData> scenarios;
    engine::json::detail::ReadMember(json, "scenariosData", scenarios, std::vector<ScenarioSaveData>{});
    read.scenariosData.assign(scenarios.begin(), scenarios.end());
    engine::json::detail::ReadMember(json, "unlockedScenarioIndex", read.unlockedScenarioIndex, 0);
    engine::json::detail::ReadMember(json, "playerName", read.playerName, std::string("player"));
    // Assigned last, so a read that throws on the way leaves data as it was.
    data = std::move(read);
}

}  // namespace game
