/*
 * Checks the order of a fresh start, in which the story scene must be active by the time the home
 * screen is, and the records such a start saves. The fixture test steps a live game and reads its
 * managers, then goes to the board and back to see the scene hide and return. The script test runs
 * the program and parses the saved preferences back into PlayerData, so it sees what reached the
 * save and not what was in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "game/MainGame/LumaroMeta/Scripts/Environment/LumaroEnvironmentBar.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;

using StoryStartE2ETest = GameRun;

TEST_F(StoryStartE2ETest, AFreshStartShowsTheHomeOnlyOnceScenarioOneIsActive) {
    // Reset because it is static: the 1 expected further down then has to come from this start.
    game::GameManager::MetaScenarioIndex = 0;
    bool storyShownFirst = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!Active("GameplayCanvas/HomePanel")) return false;
            game::LumaroManager* story = game::LumaroManager::Instance();
            // The scenario is sampled in the same call that first sees the home active. Sampling
            // it later could miss a home shown too early, as the scenario might have become active
            // since.
            storyShownFirst = story != nullptr && story->PlayerScenarioLoader()->IsScenarioActive();
            return true;
        },
        30.0));
    EXPECT_TRUE(storyShownFirst);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "All SCENARIOASSET DATA LOADED -> 2"));
    EXPECT_EQ(game::GameManager::MetaScenarioIndex, 1);
    EXPECT_EQ(game::LumaroManager::Instance()->PresentlyLoadedIndex(), 1);
    // An unfinished scenario keeps the salon's and the wardrobe's tabs locked until its tasks open them.
    ASSERT_NE(game::LumaroEnvironmentBar::Instance(), nullptr);
    EXPECT_FALSE(game::LumaroEnvironmentBar::Instance()->IsSalonUnlocked);
    EXPECT_FALSE(game::LumaroEnvironmentBar::Instance()->IsWardrobeUnlocked);

    // On the board the story hides; back home it shows again.
    harness->RunGameSeconds(1.0);
    TapPath("GameplayCanvas/HomePanel/PlayButton");
    ASSERT_TRUE(RunUntil([&] { return Active("CoreGameplay/BoardCanvas/GameplayView/BackButton"); }));
    EXPECT_FALSE(game::LumaroManager::Instance()->PlayerScenarioLoader()->IsScenarioActive());
    TapPath("CoreGameplay/BoardCanvas/GameplayView/BackButton");
    // An active home is not enough here: the board must be gone as well before the scenario is
    // expected back.
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel") && !Active("CoreGameplay"); }));
    EXPECT_TRUE(game::LumaroManager::Instance()->PlayerScenarioLoader()->IsScenarioActive());
}

// The script a person looks at: the real program from a fresh data folder to the home with the story.
TEST(StoryStartScriptTest, TheStoryStartScriptSavesScenarioOnesRecords) {
    engine::TempFolder data;
    ScriptRun run = RunScript("story-start.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"story-loading.png", "story-home.png", "story-board.png", "story-home-again.png"}) {
        SCOPED_TRACE(shot);
        EXPECT_GT(fs::exists(data / shot) ? fs::file_size(data / shot) : 0u, 1000u);
    }
    engine::json::Value prefs =
        engine::json::Parse(*engine::Files::ReadAll((data / "story-prefs.json").string()));
    ASSERT_TRUE(prefs.contains("CharacterSaveKey")) << prefs.dump();
    // The record is JSON text held as a string inside the JSON dump, so it is parsed in two steps:
    // the store first, then this entry.
    game::PlayerData story =
        engine::json::Parse(prefs["CharacterSaveKey"].get<std::string>()).get<game::PlayerData>();
    EXPECT_EQ(story.UnlockedScenarioIndex(), 1);
    for (const game::EntitySaveData* record :
         {&story.GetScenarioSaveData(1).RoomSaveData(), &story.GetScenarioSaveData(1).CharacterSaveData()}) {
        EXPECT_FALSE(record->associatedTasksIdHash.empty());
        EXPECT_FALSE(record->GetSavedState().empty());
    }
}

}  // namespace
