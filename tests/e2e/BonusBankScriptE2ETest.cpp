#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/DailyRewardSaves.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kView = "GameplayCanvas/BonusBankView";
constexpr const char* kButton = "GameplayCanvas/HomePanel/DailyFeatureColumn/Content/BonusBankButton";
constexpr const char* kToast = "ToastCanvas/ToastHolder/BonusBankToast";
constexpr const char* kClock = "2024-05-02T08:00:00Z";

Value Trade(int capacity, int gems) {
    return {{"maxRewardCount", capacity},
            {"taskConfigData",
             {{"taskID", 6},
              {"taskTotalProgress", 1},
              {"rewardPlayerData", {{"rewardId", "Gem"}, {"quantity", gems}}}}}};
}

/// The gem bank's script through the real program on a level-10 save (the
/// calendar reward of the day already taken), with a small bank served as
/// the remote text from a static server on loopback: a free bank of 20 gems,
/// 10 for each energy spent, and bought ones of 30, 15 for each.
class BonusBankScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(data / "save");
        {
            engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
            Value synced = {{"Currency",
                             R"({"Coin":{"value":100},"Gem":{"value":40},"XP Level":{"value":10},)"
                             R"("XP Point":{"value":0}})"}};
            store.SetString("CurrencyDataManager", engine::json::Dump(synced));
            store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
            StoreDailyRewardClaimedOn(store, kClock);
        }
        Value bank = {{"isBonusBankEnabled", true},
                      {"unlockLevel", 10},
                      {"claimTime", 72},
                      {"freeRewardData", Trade(20, 10)},
                      {"iapRewardData", Trade(30, 15)}};
        server = testing_support::ServeRemoteConfig(data.Path(),
                                                    Value{{"bonusbankconfig", engine::json::Dump(bank)}},
                                                    {{"store", {{"sheet", true}}}});
    }

    ScriptRun Run(const std::string& script) { return RunScriptWithSettings(script, data.Path(), 5, kClock); }
    Value Tree(const std::string& file) { return script_dumps::Json(data / file); }
    static bool Active(const Value& tree, const std::string& path) {
        return script_dumps::Active(tree, path);
    }
    static std::string Text(const Value& tree, const std::string& path) {
        return script_dumps::Text(tree, path);
    }
    int Wallet(const std::string& prefsFile, const std::string& id) {
        return script_dumps::Wallet(data / prefsFile, id);
    }
    Value Bank(const std::string& prefsFile) {
        return engine::json::Parse(script_dumps::Json(data / prefsFile).value("BonusBankPlayerData", "{}"));
    }
    int Logged(const std::string& event) { return script_dumps::Logged(data / "save", event); }
    static std::string Part(const std::string& part) { return std::string(kView) + "/Panel/" + part; }

    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(BonusBankScriptE2ETest, TheFreeBankIsClaimedOnceThenTheBoughtBankIsPaidThroughTheStore) {
    ScriptRun run = Run("bonus-bank.jsonl");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"bank-home.png", "bank-toast.png", "bank-free.png", "bank-free-back.png",
                             "bank-free-flight.png", "bank-full.png", "bank-sheet.png", "bank-bought.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;

    EXPECT_TRUE(Active(Tree("bank-home-tree.json"), kButton));
    EXPECT_FALSE(Active(Tree("bank-home-tree.json"), kView));

    // Each energy spent on the board reports the bank's count on its toast.
    const Value toast = Tree("bank-toast-tree.json");
    EXPECT_TRUE(Active(toast, kToast));
    EXPECT_EQ(Text(toast, std::string(kToast) + "/Progress"), "10/20");

    // Full, the free bank opens by itself: its claim, no close button; the back key only toasts.
    const Value free = Tree("bank-free-tree.json");
    EXPECT_TRUE(Active(free, kView));
    EXPECT_EQ(Text(free, Part("Suggestion")),
              "Fabulous!  Your Stylish Stash has its first sparkle!");  // as drawn
    EXPECT_TRUE(Active(free, Part("FreeClaimButton")));
    EXPECT_FALSE(Active(free, Part("CloseButton")));
    EXPECT_FALSE(Active(free, Part("IapClaimButton")));
    EXPECT_EQ(Bank("bank-free-prefs.json")["collectedRewardCount"], 20);
    const Value back = Tree("bank-free-back-tree.json");
    EXPECT_TRUE(Active(back, kView));
    EXPECT_NE(engine::json::Dump(back).find("First claim the reward!"), std::string::npos);

    // The free claim: the wallet holds the bank once, and a bought cycle is filling.
    EXPECT_EQ(Wallet("bank-claimed-prefs.json", "Gem") - Wallet("bank-free-prefs.json", "Gem"), 20);
    EXPECT_EQ(Logged("Bonus_Vault_Free_Claimed"), 1);
    EXPECT_FALSE(Active(Tree("bank-claimed-tree.json"), kView));  // on the board it leaves by itself
    const Value cycle = Bank("bank-bought-cycle-prefs.json");
    EXPECT_TRUE(cycle["isFirstRewardClaimed"].get<bool>());
    EXPECT_FALSE(cycle["isFeatureEnd"].get<bool>());
    EXPECT_EQ(cycle["maxRewardCount"], 30);
    EXPECT_EQ(Wallet("bank-bought-cycle-prefs.json", "Gem"), Wallet("bank-claimed-prefs.json", "Gem"));

    // Filled again, the bought bank opens by itself with its countdown and buy button.
    const Value full = Tree("bank-full-tree.json");
    EXPECT_TRUE(Active(full, kView));
    EXPECT_EQ(Text(full, Part("Suggestion")), "Your Stylish Stash is bursting with gems. Time to Shop! ");
    EXPECT_TRUE(Active(full, Part("IapClaimButton")));
    EXPECT_TRUE(Active(full, Part("Timer")));
    EXPECT_FALSE(Text(full, Part("Timer")).empty());
    EXPECT_EQ(Text(full, Part("IapClaimButton/Label")), "$4.99");
    EXPECT_EQ(Bank("bank-full-prefs.json")["collectedRewardCount"], 30);

    // Bought: the bank once, the purchase delivered, and a fresh cycle.
    EXPECT_EQ(Wallet("bank-bought-prefs.json", "Gem") - Wallet("bank-full-prefs.json", "Gem"), 30);
    EXPECT_EQ(Logged("Bonus_Vault_IAP_Successful"), 1);
    const Value fresh = Bank("bank-bought-prefs.json");
    EXPECT_EQ(fresh["collectedRewardCount"], 0);
    EXPECT_FALSE(fresh["isFeatureEnd"].get<bool>());
    EXPECT_FALSE(Active(Tree("bank-bought-tree.json"), kView));
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
