/*
 * Starts the real program twice on one temporary data folder to show that a typed player name
 * survives a restart. The save is written before the first start, and the second reads what the
 * first left, so the order of the two runs matters. The test judges them by their exit status and
 * by the screenshots, tree dumps and preferences dump found in the folder afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScriptProgram.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

/// The player-name scripts of tests/scripts run by the real program, the
/// second on the data folder the first left.
class PlayerNameScriptsE2ETest : public ::testing::Test {
protected:
    /// A level-5 wallet, so the home shows the settings button.
    void WriteLevelFiveSave() {
        fs::create_directories(data.Path() / "save");
        engine::SqlitePreferenceStore store(data.Path() / "save" / "prefs.sqlite3");
        // Currency is JSON text held as a string inside another JSON object, so a reader has to
        // parse twice.
        Value synced = {
            {"Currency", R"({"Coin":{"value":100},"XP Level":{"value":5},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        // This is the same instant both runs get as their clock, so change them together.
        StoreDailyRewardClaimedOn(store, "2024-05-01T08:00:00Z");
    }
    std::string Texts(const char* tree) const { return testing_support::TreeTexts(data.Path() / tree); }

    engine::TempFolder data;
};

TEST_F(PlayerNameScriptsE2ETest, TheNameTypedInTheSettingsIsCleanedSavedAndKeptForTheNextStart) {
    WriteLevelFiveSave();
    ScriptRun first = RunScript("player-name.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(first.status, 0) << first.log;
    for (const char* shot :
         {"name-settings.png", "name-too-short.png", "name-typed.png", "name-confirmed.png"}) {
        SCOPED_TRACE(shot);
        // A missing shot makes file_size throw, which also fails the test.
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
    // The newline pins the end of the text: "AnnaLee2" would not match.
    EXPECT_NE(Texts("name-typed.json").find("AnnaLee\n"), std::string::npos) << Texts("name-typed.json");
    EXPECT_NE(Texts("name-confirmed.json").find("AnnaLee\n"), std::string::npos);
    // A missing dump counts as an empty object, so the key check below reports it.
    const Value prefs =
        engine::json::Parse(engine::Files::ReadAll(data.Path() / "name-prefs.json").value_or("{}"));
    ASSERT_TRUE(prefs.contains("CharacterSaveKey")) << prefs.dump();
    EXPECT_EQ(engine::json::Parse(prefs["CharacterSaveKey"].get<std::string>())["playerName"], "AnnaLee");

    ScriptRun again = RunScript("player-name-again.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_NE(Texts("name-again.json").find("AnnaLee\n"), std::string::npos) << Texts("name-again.json");
}

}  // namespace
