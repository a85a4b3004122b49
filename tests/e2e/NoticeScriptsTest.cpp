#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/support/FreeLoopbackPort.h"
#include "tests/support/ReadOnlyFolder.h"

namespace {

namespace fs = std::filesystem;

/// The scripts of tests/scripts that show what the player is told about a
/// save or a server gone wrong, run by the real program over prepared folders.
class NoticeScriptsTest : public ::testing::Test {
protected:
    static fs::path ScriptFile(const char* name) {
        return fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts" / name;
    }
    /// Runs the script in the temp folder; the exit status, the log in `log`.
    /// Without settings of its own, a run keeps the terms step out of the way:
    /// these notices are what the scripts look at.
    int Run(const char* script, std::string extra = "") {
        if (extra.empty()) {
            std::ofstream(folder / "remote.json") << R"({"consentconfig": {"canShowConsent": false}})";
            std::ofstream(folder / "no-terms.json") << engine::json::Dump(
                {{"remoteConfigSource", (folder / "remote.json").string()}, {"tutorials", false}});
            extra = "--settings '" + (folder / "no-terms.json").string() + "'";
        }
        std::string command = "cd '" + folder.Path().string() + "' && '" + BLOOMVALE_BINARY +
                              "' --headless --script '" + ScriptFile(script).string() + "' --data-dir '" +
                              data.string() + "' --seed 5 --clock 2024-05-01T08:00:00Z " + extra +
                              " > run.log 2>&1";
        int status = std::system(command.c_str());
        log = engine::Files::ReadAll(folder / "run.log").value_or("");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// Every text shown in a tree dump, joined.
    std::string Texts(const char* tree) {
        engine::json::Value dump = engine::json::Parse(engine::Files::ReadAll(folder / tree).value_or("{}"));
        std::string texts;
        for (const engine::json::Value& object : dump["objects"]) {
            if (object.contains("text") && object["active"] == true)
                texts += object["text"].get<std::string>() + "\n";
        }
        return texts;
    }
    /// A level-5 player with 555 coins, written the way the game stores it.
    void WriteLevelFiveSave() {
        fs::create_directories(data);
        engine::SqlitePreferenceStore store(data / "prefs.sqlite3");
        engine::json::Value synced = {
            {"Currency", R"({"Coin":{"value":555},"XP Level":{"value":5},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        StoreDailyRewardClaimedOn(store, "2024-05-01T08:00:00Z");
    }

    engine::TempFolder folder;
    fs::path data = folder / "save";
    std::string log;
};

TEST_F(NoticeScriptsTest, AReadOnlyDataFolderShowsTheSavedGameAndSaysItCannotBeKept) {
    WriteLevelFiveSave();
    testing_support::ReadOnlyFolder readOnly(data);
    if (!readOnly.Holds()) GTEST_SKIP() << "no way to make a folder read-only here";
    ASSERT_EQ(Run("save-notice.jsonl"), 0) << log;
    std::string shown = Texts("notice-tree.json");
    EXPECT_NE(shown.find("Progress cannot be saved"), std::string::npos) << shown;
    EXPECT_NE(shown.find(data.string()), std::string::npos) << shown;
    EXPECT_NE(shown.find("555"), std::string::npos) << shown;  // the saved wallet, not a new one
    std::string closed = Texts("closed-tree.json");
    EXPECT_EQ(closed.find("Progress cannot be saved"), std::string::npos) << closed;
    readOnly.Release();
    engine::SqlitePreferenceStore after(data / "prefs.sqlite3");
    EXPECT_NE(after.GetString("CurrencyDataManager").find("555"), std::string::npos);
    screen_checks::ExpectEveryDumpWhole(folder.Path());
}

TEST_F(NoticeScriptsTest, ADamagedStoreFileSaysWhereTheOldFileWasKept) {
    fs::create_directories(data);
    std::ofstream(data / "prefs.sqlite3") << std::string(4096, 'x');
    ASSERT_EQ(Run("save-notice.jsonl"), 0) << log;
    std::string shown = Texts("notice-tree.json");
    EXPECT_NE(shown.find("Saved game could not be read"), std::string::npos) << shown;
    bool kept = false;
    for (const fs::directory_entry& entry : fs::directory_iterator(data)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal") &&
            !name.ends_with("-shm")) {
            kept = true;
            EXPECT_NE(shown.find(entry.path().string()), std::string::npos) << shown;
        }
    }
    EXPECT_TRUE(kept);
    EXPECT_EQ(Texts("closed-tree.json").find("Saved game could not be read"), std::string::npos);

    ASSERT_EQ(Run("save-notice.jsonl"), 1) << log;  // told once: no notice to close the next time
    EXPECT_NE(log.find("SaveProblemView/OK"), std::string::npos) << log;
    screen_checks::ExpectEveryDumpWhole(folder.Path());
}

TEST_F(NoticeScriptsTest, AFailingTimeServerShowsTheNetworkPopupOverTheLoadingScreen) {
    int port = testing_support::FreeLoopbackPort();  // nothing answers there
    std::ofstream(folder / "settings.json")
        << R"({"tutorials":false,"timeServerUrl":"http://127.0.0.1:)" << port << R"(/time"})";
    ASSERT_EQ(Run("time-server-down.jsonl", "--settings '" + (folder / "settings.json").string() + "'"), 0)
        << log;
    std::string shown = Texts("down-tree.json");
    EXPECT_NE(shown.find("No Internet Connection"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Retry"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Bloomvale"), std::string::npos) << shown;  // the loading screen beneath
    screen_checks::ExpectEveryDumpWhole(folder.Path());
}

}  // namespace
