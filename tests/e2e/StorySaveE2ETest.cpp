/*
 * Starts the game on a fresh save inside the test process and, in a second test, as a scripted
 * program over a damaged save, and checks that both end with the same first story record. The
 * in-process test reads the preferences directly, while the scripted one fills a temporary data
 * folder, runs the script and then parses the files left there. Both pass the stored record
 * through WithoutShownLook before comparing, because the saved record also holds the look of the
 * loaded scenario, which the expected text leaves out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/Managers/GameManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Save/FirstStoryRecord.h"

namespace {

bool HomeShown() {
    game::HomePanel* home = game::GameplayUIManager::GetView<game::HomePanel>();
    return home != nullptr && home->IsActive();
}

/// The stored story record with scenario 1's shown look taken out: what the
/// start writes before the scenario loads. The look itself must be there.
std::string WithoutShownLook(const std::string& text) {
    engine::json::Value record = engine::json::Parse(text);
    // The loop takes references, so the resets land in record. Both fields are checked before they
    // are cleared, since afterwards a record that never held a look would compare equal as well.
    for (engine::json::Value& scenario : record["scenariosData"])
        for (const char* entity : {"characterSaveData", "roomSaveData"}) {
            EXPECT_FALSE(scenario[entity]["itemSaveData"].empty()) << entity;
            EXPECT_NE(scenario[entity]["associatedTasksIdHash"], "") << entity;
            scenario[entity]["itemSaveData"] = engine::json::Value::array();
            scenario[entity]["associatedTasksIdHash"] = "";
        }
    return record.dump();
}

class StorySaveE2ETest : public GameRun {};

TEST_F(StorySaveE2ETest, AFirstStartStoresTheNewStoryRecordAndNamesThePlayer) {
    // PlayerName is static and outlives a single test, so it is cleared to make sure the name
    // checked below was set by this start.
    game::GameManager::PlayerName.clear();
    ASSERT_TRUE(RunUntil(HomeShown));
    EXPECT_EQ(WithoutShownLook(engine::Prefs::GetString("CharacterSaveKey")),
              game::testing::kFirstStoryRecord);
    EXPECT_EQ(game::GameManager::PlayerName, "player");
    EXPECT_FALSE(engine::Prefs::HasKey("CharacterSaveKey.damaged"));
}

TEST(StorySaveScriptTest, AStorySaveThatIsNotJsonIsKeptAsideAndTheHomeShows) {
    namespace fs = std::filesystem;
    engine::TempFolder data;
    {
        // The damaged text stands in the saved game before the program starts.
        fs::create_directories(data / "save");
        // The store lives in its own block, so it is destroyed before the script starts the
        // program on the same file.
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        store.Set("CharacterSaveKey", engine::PrefValue(std::string("not json")));
    }
    ScriptRun run = RunScript("damaged-story-save.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_NE(run.log.find("'CharacterSaveKey' kept aside as 'CharacterSaveKey.damaged'"), std::string::npos)
        << run.log;

    std::ifstream prefsFile(data / "prefs-after-damaged-story-save.json");
    engine::json::Value prefs = engine::json::Value::parse(prefsFile);
    EXPECT_EQ(prefs["CharacterSaveKey.damaged"], "not json");
    EXPECT_EQ(WithoutShownLook(prefs["CharacterSaveKey"].get<std::string>()),
              game::testing::kFirstStoryRecord);

    std::ifstream treeFile(data / "tree-after-damaged-story-save.json");
    bool homeActive = false;
    const engine::json::Value tree = engine::json::Value::parse(treeFile);
    // homeActive stays false when no object has this path, so a missing button fails like one
    // dumped without a rectangle.
    for (const engine::json::Value& object : tree["objects"])
        if (object["path"] == "GameplayCanvas/HomePanel/PlayButton") homeActive = object.contains("rect");
    EXPECT_TRUE(homeActive);
    ASSERT_TRUE(fs::exists(data / "home-after-damaged-story-save.png"));
    EXPECT_GT(fs::file_size(data / "home-after-damaged-story-save.png"), 10000u);
    if (const char* shots = std::getenv("BLOOMVALE_SHOTS"))
        fs::copy_file(data / "home-after-damaged-story-save.png",
                      fs::path(shots) / "home-after-damaged-story-save.png",
                      fs::copy_options::overwrite_existing);
}

}  // namespace
