#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/BackendProcess.h"
#include "tests/e2e/ScriptProgram.h"

namespace {

namespace fs = std::filesystem;

/// The account scripts of tests/scripts, run by the real program against a
/// real backend server on loopback, over a level-3 save (the settings button
/// shows from level 3).
class AccountScriptsTest : public ::testing::Test {
protected:
    AccountScriptsTest() {
        // The script looks at the sign-in's toast at a fixed time: hashing kept
        // cheap so a busy machine still signs in before it looks.
        EXPECT_TRUE(server.Start({"--hash-rounds", "20000"})) << server.Log();
        fs::create_directories(data);
        engine::SqlitePreferenceStore store(data / "prefs.sqlite3");
        engine::json::Value synced = {
            {"Currency", R"({"Coin":{"value":120},"XP Level":{"value":3},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);  // the terms were agreed to before
        engine::Files::WriteAtomically(
            folder / "settings.json",
            engine::json::Dump({{"backendUrl", server.Url()}, {"tutorials", false}}));
    }
    int Run(const char* script, const char* logName) {
        return testing_support::RunScriptProgram(folder.Path(), script, data, logName);
    }
    std::string Read(const std::string& name) { return engine::Files::ReadAll(folder / name).value_or(""); }
    std::string Texts(const std::string& tree) { return testing_support::TreeTexts(folder / tree); }

    engine::TempFolder folder;
    fs::path data = folder / "save";
    testing_support::BackendProcess server{folder.Path()};
};

TEST_F(AccountScriptsTest, SaveProgressSignsInAndTheNextStartIsSignedInAlready) {
    ASSERT_EQ(Run("account-sign-in.jsonl", "sign-in.log"), 0) << Read("sign-in.log");
    EXPECT_NE(Texts("connecting-tree.json").find("Connecting Account"), std::string::npos);
    const std::string signedIn = Texts("signed-in-tree.json");
    EXPECT_NE(signedIn.find("Login Successssssssssssss!!!!"), std::string::npos) << signedIn;
    EXPECT_NE(signedIn.find("Logout"), std::string::npos);

    ASSERT_EQ(Run("account-next-start.jsonl", "next-start.log"), 0) << Read("next-start.log");
    EXPECT_NE(Texts("next-start-tree.json").find("Logout"), std::string::npos);

    // Both starts logged in to the one account the server made.
    std::smatch first, second;
    static const std::regex player("logged in: player ([0-9a-f]+)");
    const std::string signInLog = Read("sign-in.log"), nextLog = Read("next-start.log");
    ASSERT_TRUE(std::regex_search(signInLog, first, player)) << signInLog;
    ASSERT_TRUE(std::regex_search(nextLog, second, player)) << nextLog;
    EXPECT_EQ(first[1], second[1]);

    // No code, secret or ticket in either log, the dumps or the server's log.
    static const std::regex token("[0-9a-f]{40,}");
    for (const char* name :
         {"sign-in.log", "next-start.log", "signed-in-prefs.json", "next-start-prefs.json"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(std::regex_search(Read(name), token));
    }
    EXPECT_FALSE(std::regex_search(server.Log(), token)) << server.Log();
    EXPECT_EQ(Read("signed-in-prefs.json").find("PLATFORMAccessToken"), std::string::npos);
}

}  // namespace
