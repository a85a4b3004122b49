#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/services/BackendStore.h"
#include "game/MainGame/CloudDataSaveing/CloudSaveSet.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/BackendProcess.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptProgram.h"

namespace {

namespace fs = std::filesystem;

std::string Wallet(int coins) {
    engine::json::Value currency = {{"Coin", {{"value", coins}}},
                                    {"Gem", {{"value", 7}}},
                                    {"XP Level", {{"value", 3}}},
                                    {"XP Point", {{"value", 0}}}};
    return engine::json::Dump(engine::json::Value{{"Currency", engine::json::Dump(currency)}});
}

/// The coins of a wallet text; -1 when it does not read.
int Coins(const std::string& wallet) {
    try {
        engine::json::Value sections = engine::json::Parse(wallet);
        return engine::json::Parse(sections["Currency"].get<std::string>())["Coin"]["value"].get<int>();
    } catch (const std::exception&) {
        return -1;
    }
}

/// The cloud-save scripts of tests/scripts, run by the real program as two
/// devices of one platform player against a real backend server on loopback:
/// each device a data folder of its own with a level-3 save (the settings
/// button shows from level 3); the second gets the first one's platform
/// account by a copy of its credential file, as a second phone signed in to
/// the same platform player would.
class CloudSaveScriptsTest : public ::testing::Test {
protected:
    CloudSaveScriptsTest() {
        EXPECT_TRUE(server.Start()) << server.Log();
        Seed(deviceA, 4321);
        Seed(deviceB, 120);
        engine::Files::WriteAtomically(
            folder / "settings.json",
            engine::json::Dump({{"backendUrl", server.Url()}, {"tutorials", false}}));
    }
    static void Seed(const fs::path& data, int coins) {
        fs::create_directories(data);
        engine::SqlitePreferenceStore store(data / "prefs.sqlite3");
        store.SetString("CurrencyDataManager", Wallet(coins));
        store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // the terms were agreed to before
    }
    int Run(const char* script, const fs::path& data, const std::string& logName) {
        return testing_support::RunScriptProgram(folder.Path(), script, data, logName);
    }
    std::string Read(const std::string& name) { return engine::Files::ReadAll(folder / name).value_or(""); }
    std::string Texts(const std::string& tree) { return testing_support::TreeTexts(folder / tree); }
    /// The text of the active object at a path of a tree dump.
    std::string TextOf(const std::string& tree, const std::string& path) {
        engine::json::Value dump = engine::json::Parse(Read(tree).empty() ? "{}" : Read(tree));
        for (const engine::json::Value& object : dump["objects"])
            if (object.value("path", "").ends_with(path) && object.contains("text"))
                return object["text"].get<std::string>();
        return "no " + path;
    }
    /// Whether the object at the end of a path is active in a tree dump.
    bool Active(const std::string& tree, const std::string& path) {
        engine::json::Value dump = engine::json::Parse(Read(tree).empty() ? "{}" : Read(tree));
        for (const engine::json::Value& object : dump["objects"])
            if (object.value("path", "").ends_with(path)) return object["active"] == true;
        return false;
    }
    static std::string PlayerIn(const std::string& log) {
        std::smatch match;
        static const std::regex player("logged in: player ([0-9a-f]+)");
        return std::regex_search(log, match, player) ? match[1].str() : "";
    }
    /// What the server holds for a player, read from its file.
    engine::BackendLoginResult OnServer(const std::string& player) {
        engine::BackendStore store(folder / "backend.sqlite3", "bloomvale");
        return store.ReadUserData(player, "").value;
    }
    std::string StoredWallet(const fs::path& data) {
        engine::SqlitePreferenceStore store(data / "prefs.sqlite3");
        return store.GetString("CurrencyDataManager", "");
    }

    engine::TempFolder folder;
    fs::path deviceA = folder / "device-a";
    fs::path deviceB = folder / "device-b";
    testing_support::BackendProcess server{folder.Path()};
};

TEST_F(CloudSaveScriptsTest, ASecondDeviceIsAskedKeepsTheCloudAndEachIsAskedAgainWhenTheOtherSavedSince) {
    ASSERT_EQ(Run("cloud-save-first-device.jsonl", deviceA, "a-first.log"), 0) << Read("a-first.log");
    const std::string player = PlayerIn(Read("a-first.log"));
    ASSERT_FALSE(player.empty()) << Read("a-first.log");
    ASSERT_EQ(Coins(OnServer(player).userData["CurrencyDataManager"].value), 4321);

    // Device B: the same platform player, progress of its own.
    fs::copy_file(deviceA / "credentials.json", deviceB / "credentials.json");
    ASSERT_EQ(Run("cloud-save-conflict.jsonl", deviceB, "b-conflict.log"), 0) << Read("b-conflict.log");
    EXPECT_EQ(PlayerIn(Read("b-conflict.log")), player);
    EXPECT_EQ(TextOf("conflict-tree.json", "ServerData/CoinValue"), "4321");
    EXPECT_EQ(TextOf("conflict-tree.json", "LocalData/CoinValue"), "120");
    EXPECT_EQ(TextOf("conflict-tree.json", "ServerData/XP LevelValue"), "3");
    // After the restart B holds A's wallet, and its login finds no conflict; it
    // holds what the server holds, so it sends nothing and the version stays.
    EXPECT_EQ(Coins(StoredWallet(deviceB)), 4321);
    const std::string bLog = Read("b-conflict.log");
    const std::size_t restart = bLog.find("the cloud progress is kept");
    ASSERT_NE(restart, std::string::npos) << bLog;
    EXPECT_NE(bLog.find("nothing changed since the last upload", restart), std::string::npos) << bLog;
    EXPECT_EQ(bLog.find("Data saved successfully", restart), std::string::npos) << bLog;
    EXPECT_EQ(bLog.find("another device saved first", restart), std::string::npos) << bLog;
    EXPECT_EQ(OnServer(player).dataVersion, 1);
    EXPECT_TRUE(Active("conflict-tree.json", "GameplayCanvas/DataConflictView"));
    EXPECT_FALSE(Active("kept-cloud-tree.json", "GameplayCanvas/DataConflictView"));

    // Both play on: B spends and saves at its next start; A (more coins) starts
    // after B saved: A's upload is refused and A is asked; A keeps its own.
    {
        engine::SqlitePreferenceStore store(deviceB / "prefs.sqlite3");
        store.SetString("CurrencyDataManager", Wallet(4400));
    }
    ASSERT_EQ(Run("account-next-start.jsonl", deviceB, "b-plays.log"), 0) << Read("b-plays.log");
    ASSERT_EQ(Coins(OnServer(player).userData["CurrencyDataManager"].value), 4400) << Read("b-plays.log");
    {
        engine::SqlitePreferenceStore store(deviceA / "prefs.sqlite3");
        store.SetString("CurrencyDataManager", Wallet(5000));
    }
    ASSERT_EQ(Run("cloud-save-keep-device.jsonl", deviceA, "a-next.log"), 0) << Read("a-next.log");
    EXPECT_NE(Read("a-next.log").find("another device saved first"), std::string::npos);
    EXPECT_TRUE(Active("keep-device-tree.json", "GameplayCanvas/DataConflictView"));
    EXPECT_EQ(TextOf("keep-device-tree.json", "LocalData/CoinValue"), "5000");
    ASSERT_EQ(Coins(OnServer(player).userData["CurrencyDataManager"].value), 5000);
    // Then B's upload over A's is refused in turn, and B is asked, A's copy intact.
    ASSERT_EQ(Run("cloud-save-next-start.jsonl", deviceB, "b-next.log"), 0) << Read("b-next.log");
    EXPECT_NE(Read("b-next.log").find("another device saved first"), std::string::npos);
    EXPECT_TRUE(Active("next-start-tree.json", "GameplayCanvas/DataConflictView"));
    EXPECT_EQ(TextOf("next-start-tree.json", "ServerData/CoinValue"), "5000");
    EXPECT_EQ(TextOf("next-start-tree.json", "LocalData/CoinValue"), "4400");
    EXPECT_EQ(Coins(OnServer(player).userData["CurrencyDataManager"].value), 5000);
    // The cloud's dialogs as each device showed them.
    screen_checks::ExpectEveryDumpWhole(folder.Path());

    // Another player reads none of the uploaded keys.
    httplib::Client client("127.0.0.1", server.Port());
    auto made = client.Post("/v1/platform/register", R"({"displayName":"Moss"})", "application/json");
    ASSERT_TRUE(made && made->status == 200);
    auto code = client.Post("/v1/platform/code", made->body, "application/json");
    ASSERT_TRUE(code && code->status == 200);
    engine::json::Value login = {{"titleId", "bloomvale"},
                                 {"serverCode", engine::json::Parse(code->body)["serverCode"]},
                                 {"createAccount", true}};
    auto session = client.Post("/v1/login/platform", engine::json::Dump(login), "application/json");
    ASSERT_TRUE(session && session->status == 200) << (session ? session->body : "");
    httplib::Headers headers{{"X-Session-Ticket", engine::json::Parse(session->body)["ticket"]}};
    auto read = client.Post("/v1/userdata/get", headers, engine::json::Dump({{"playerId", player}}),
                            "application/json");
    ASSERT_TRUE(read && read->status == 200);
    EXPECT_TRUE(engine::json::Parse(read->body)["userData"].empty()) << read->body;
}

TEST_F(CloudSaveScriptsTest, LogoutSavesThenStartsAsAFreshInstallThatKeepsThePlatformAccount) {
    ASSERT_EQ(Run("cloud-save-first-device.jsonl", deviceA, "a-first.log"), 0) << Read("a-first.log");
    const std::string player = PlayerIn(Read("a-first.log"));
    {
        engine::SqlitePreferenceStore store(deviceA / "prefs.sqlite3");
        store.SetString("CurrencyDataManager", Wallet(777));
    }
    ASSERT_EQ(Run("cloud-save-logout.jsonl", deviceA, "a-logout.log"), 0) << Read("a-logout.log");
    EXPECT_TRUE(Active("logout-saving-tree.json", "InGameLoadingView"));
    EXPECT_NE(Texts("logout-saving-tree.json").find("Saving in Progress. Please don't close the game."),
              std::string::npos);
    EXPECT_EQ(Coins(OnServer(player).userData["CurrencyDataManager"].value), 777);  // saved before the wipe

    // A fresh install: the terms are asked again, nothing of the account or the wallet is left.
    engine::json::Value prefs = engine::json::Parse(Read("logout-prefs.json"));
    const std::string dump = engine::json::Dump(prefs);
    EXPECT_EQ(dump.find("777"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("BackendPlayerTitleId\":\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("LocalServerDataVersion"), std::string::npos) << dump;
    EXPECT_TRUE(Active("logout-fresh-tree.json", "TermsAndConditionView"));
    const std::string credentials = engine::Files::ReadAll(deviceA / "credentials.json").value_or("");
    EXPECT_EQ(credentials.find("installSecret"), std::string::npos);
    EXPECT_NE(credentials.find("platformAccount"), std::string::npos);
    static const std::regex token("[0-9a-f]{40,}");
    EXPECT_FALSE(std::regex_search(Read("a-logout.log"), token));
}

/// The records of the cloud set a device holds: key -> stored text.
std::map<std::string, std::string> CloudRecords(const fs::path& data) {
    engine::SqlitePreferenceStore store(data / "prefs.sqlite3");
    std::map<std::string, std::string> records;
    for (const game::CloudSaveSet::Row& row : game::CloudSaveSet::Rows())
        if (store.HasKey(row.key)) records[row.key] = store.GetString(row.key, "");
    return records;
}

// A whole progress goes up and comes back: device A plays the first road
// (the board, its orders served, a level up, the first story task and the
// player's name), signs in and saves; device B keeps the cloud's copy and
// then holds every record of it, key by key, and shows A's board.
TEST_F(CloudSaveScriptsTest, ThePlayedBoardOrdersLevelWalletAndStoryGoUpWholeAndComeBackKeyByKey) {
    engine::TempFolder road;
    ScriptRun played = RunScript("first-road.jsonl", road.Path(), 5, "2024-05-01T08:00:00Z", "", true);
    ASSERT_EQ(played.status, 0) << played.log;
    for (const char* journal : {"-wal", "-shm"})
        fs::remove(deviceA / (std::string("prefs.sqlite3") + journal));
    fs::copy_file(road / "save/prefs.sqlite3", deviceA / "prefs.sqlite3",
                  fs::copy_options::overwrite_existing);
    {
        // Level 3, where the settings (and so the account) open; everything else as played.
        engine::SqlitePreferenceStore store(deviceA / "prefs.sqlite3");
        engine::json::Value sections = engine::json::Parse(store.GetString("CurrencyDataManager", "{}"));
        engine::json::Value currency = engine::json::Parse(sections["Currency"].get<std::string>());
        currency["XP Level"]["value"] = 3;
        sections["Currency"] = engine::json::Dump(currency);
        store.SetString("CurrencyDataManager", engine::json::Dump(sections));
    }
    const std::map<std::string, std::string> played0 = CloudRecords(deviceA);
    ASSERT_TRUE(played0.contains("GamePlayDataManager"));
    ASSERT_NE(played0.at("GamePlayDataManager").find("levelData"), std::string::npos);
    ASSERT_NE(played0.at("GamePlayDataManager").find("BoardData"), std::string::npos);
    ASSERT_TRUE(played0.contains("CharacterSaveKey"));

    ASSERT_EQ(Run("cloud-save-whole-progress.jsonl", deviceA, "a-first.log"), 0) << Read("a-first.log");
    EXPECT_EQ(Read("a-first.log").find("not uploaded"), std::string::npos) << Read("a-first.log");
    EXPECT_NE(Read("a-first.log").find("Data saved successfully"), std::string::npos) << Read("a-first.log");
    const std::string player = PlayerIn(Read("a-first.log"));
    ASSERT_FALSE(player.empty()) << Read("a-first.log");
    const std::map<std::string, std::string> onA = CloudRecords(deviceA);
    engine::BackendLoginResult held = OnServer(player);
    for (const auto& [key, text] : onA) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(held.userData.contains(key));
        EXPECT_EQ(held.userData[key].value, text);
    }

    fs::copy_file(deviceA / "credentials.json", deviceB / "credentials.json");
    ASSERT_EQ(Run("cloud-save-conflict.jsonl", deviceB, "b-conflict.log"), 0) << Read("b-conflict.log");
    ASSERT_NE(Read("b-conflict.log").find("the cloud progress is kept"), std::string::npos)
        << Read("b-conflict.log");
    engine::json::Value kept = engine::json::Parse(Read("kept-cloud-prefs.json"));
    for (const auto& [key, text] : onA) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(kept.contains(key));
        EXPECT_EQ(kept[key].get<std::string>(), text);
    }
    // And B's board is A's: every cell A saved holds the same item on B's screen.
    ASSERT_EQ(Run("cloud-save-board-after.jsonl", deviceB, "b-board.log"), 0) << Read("b-board.log");
    engine::json::Value boardA = engine::json::Parse(onA.at("GamePlayDataManager"));
    engine::json::Value boardB = engine::json::Parse(
        engine::json::Parse(Read("board-after-prefs.json"))["GamePlayDataManager"].get<std::string>());
    EXPECT_EQ(boardB["COREGAME_BOARD_DATA_KEY"]["BoardData"], boardA["COREGAME_BOARD_DATA_KEY"]["BoardData"]);
    EXPECT_EQ(boardB["COREGAME_LEVEL_DATA_KEY"]["levelData"], boardA["COREGAME_LEVEL_DATA_KEY"]["levelData"]);
}

}  // namespace
