#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/services/BackendStore.h"
#include "engine/services/SimulatedStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/ScriptProgram.h"

namespace {

namespace fs = std::filesystem;

/// The files the game keeps beside its preference store, damaged the ways a
/// full disk or a crash mid-write leaves them, then the game started on them
/// by the real program and signed in from the settings with the device's own
/// backend (no backendUrl): nothing the player had is dropped.
class DamagedFilesScriptTest : public ::testing::Test {
protected:
    DamagedFilesScriptTest() {
        fs::create_directories(data);
        engine::SqlitePreferenceStore store(data / "prefs.sqlite3");
        engine::json::Value synced = {
            {"Currency",
             R"({"Coin":{"value":120},"Gem":{"value":40},"XP Level":{"value":3},"XP Point":{"value":0}})"}};
        store.SetString("CurrencyDataManager", engine::json::Dump(synced));
        store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
        engine::Files::WriteAtomically(folder / "settings.json", engine::json::Dump({{"tutorials", false}}));
    }
    static void Write(const fs::path& file, const std::string& text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    std::string Read(const fs::path& file) { return engine::Files::ReadAll(file).value_or(""); }
    int Gems() {
        engine::SqlitePreferenceStore store(data / "prefs.sqlite3");
        engine::json::Value synced = engine::json::Parse(store.GetString("CurrencyDataManager", "{}"));
        return engine::json::Parse(synced.value("Currency", "{}"))["Gem"].value("value", -1);
    }

    engine::TempFolder folder;
    fs::path data = folder / "save";
};

TEST_F(DamagedFilesScriptTest, DamagedFilesAreKeptAsideRebuiltAndEveryPaymentIsDeliveredOrStaysPending) {
    const std::string garbage = "SQLite format 3 but cut and overwritten " + std::string(300, 'x');
    Write(data / "backend.sqlite3", garbage);
    Write(data / "install-id", "not an install id");
    // Cut mid-write: a starter pack the store took, one whose product name was
    // lost (no intent says what it bought), and a third cut short.
    const std::string payments =
        R"({"transactions":[{"transactionId":"T1","itemName":"starter_pack","payload":"P1"},)"
        R"({"transactionId":"T2","itemName":null,"payload":"P2"},{"transactionId":"T3","ite)";
    Write(data / engine::SimulatedStore::kFileName, payments);

    ASSERT_EQ(testing_support::RunScriptProgram(folder.Path(), "account-sign-in.jsonl", data, "run.log"), 0)
        << Read(folder / "run.log");
    const std::string log = Read(folder / "run.log");

    // The device's backend store: kept as it was, a sound new one in its place, signed in to it.
    EXPECT_EQ(Read(data / "backend.sqlite3.damaged"), garbage);
    EXPECT_NE(log.find("backend.sqlite3' is damaged; kept as 'backend.sqlite3.damaged'"), std::string::npos)
        << log;
    EXPECT_FALSE(engine::BackendStore::IsDamaged(data / "backend.sqlite3"));
    EXPECT_NE(testing_support::TreeTexts(folder / "signed-in-tree.json").find("Logout"), std::string::npos);
    // The install id: kept, replaced, and said so.
    EXPECT_EQ(Read(data / "install-id.damaged"), "not an install id");
    EXPECT_EQ(Read(data / "install-id").size(), 32u);
    EXPECT_NE(log.find("the install id in"), std::string::npos) << log;
    // The payments: the starter pack delivered once, the nameless one still pending, the file kept.
    EXPECT_EQ(Read(data / (std::string(engine::SimulatedStore::kFileName) + ".damaged")), payments);
    EXPECT_EQ(Gems(), 140) << log;
    const std::string left = Read(data / engine::SimulatedStore::kFileName);
    EXPECT_EQ(left.find("T1"), std::string::npos) << left;
    EXPECT_NE(left.find("T2"), std::string::npos) << left;
    EXPECT_NE(log.find("T2 was for and no product"), std::string::npos) << log;

    // The next start delivers nothing twice and still keeps the pending payment.
    ASSERT_EQ(testing_support::RunScriptProgram(folder.Path(), "account-next-start.jsonl", data, "again.log"),
              0)
        << Read(folder / "again.log");
    EXPECT_EQ(Gems(), 140);
    EXPECT_NE(Read(data / engine::SimulatedStore::kFileName).find("T2"), std::string::npos);
}

}  // namespace
