#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"

/// A JSON file a script wrote (a tree or the saved store), parsed.
inline engine::json::Value ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

/// A store entry that holds JSON text, parsed; null when the store has no such entry.
inline engine::json::Value Entry(const engine::json::Value& prefs, const std::string& key) {
    return prefs.contains(key) ? engine::json::Parse(prefs.at(key).get<std::string>())
                               : engine::json::Value();
}

/// A story save at scenario 2, scenario 1 done.
inline std::string SaveAtScenarioTwo() {
    game::PlayerData story;
    story.unlockedScenarioIndex = 2;
    story.GetScenarioSaveData(1).IsUnlocked = true;
    story.GetScenarioSaveData(1).IsCompleted = true;
    story.GetScenarioSaveData(2).IsUnlocked = true;
    return engine::json::Value(story).dump();
}

/// A saved character's or room's record with these tasks done.
inline engine::json::Value SeededStoryEntity(const std::vector<int>& done) {
    // A task list hash that is not the content's makes the game rebuild the look from the done tasks.
    return {{"playerTaskProgress", done},
            {"itemSaveData", engine::json::Value::array()},
            {"itemUnlockData", engine::json::Value::array()},
            {"associatedTasksIdHash", "seeded"}};
}

/// An unlocked scenario's record with these character and room tasks done.
inline engine::json::Value SeededScenario(const std::vector<int>& characterDone,
                                          const std::vector<int>& roomDone, bool completed) {
    return {{"IsUnlocked", true},
            {"IsCompleted", completed},
            {"currentDefaultAnimationProgress", 0.0},
            {"characterSaveData", SeededStoryEntity(characterDone)},
            {"roomSaveData", SeededStoryEntity(roomDone)}};
}

/// A saved game in folder/save that has agreed to the terms, named its player and holds the
/// given story record and coins, written before the program starts.
inline void SeedStorySave(const std::filesystem::path& folder, const engine::json::Value& story, int coins) {
    std::filesystem::create_directories(folder / "save");
    engine::SqlitePreferenceStore store(folder / "save" / "prefs.sqlite3");
    store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
    store.SetString("CharacterSaveKey", engine::json::Dump(story));
    const engine::json::Value wallet = {
        {"Currency", R"({"Coin":{"value":)" + std::to_string(coins) +
                         R"(},"Gem":{"value":10},"XP Level":{"value":3},"XP Point":{"value":0}})"}};
    store.SetString("CurrencyDataManager", engine::json::Dump(wallet));
}
