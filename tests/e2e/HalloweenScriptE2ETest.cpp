#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kButton = "GameplayCanvas/HomePanel/LiveEventColumn/Content/HalloweenButton";

/// The Halloween scripts through the real program on one data folder, the
/// remote configuration served by a static server on loopback: the event from
/// 10 May 2024 for seven days, from level 1, and the store's purchase sheet on.
class HalloweenScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        server = testing_support::ServeRemoteConfig(
            data.Path(),
            RemoteTexts(
                {{"halloweenconfig",
                  R"({"active":true,"unlockLevel":1,"duration":7,"startDate":"2024-05-10T00:00:00"})"}}),
            {{"store", {{"sheet", true}}}});
        // The terms were agreed on an earlier start.
        fs::create_directories(data / "save");
        engine::SqlitePreferenceStore(data / "save" / "prefs.sqlite3")
            .Set(game::PrivacyPolicyManager::AcceptedKey, engine::PrefValue(1));
    }

    ScriptRun Run(const std::string& script, const std::string& clock) {
        return RunScriptWithSettings(script, data.Path(), 5, clock);
    }
    /// Tokens kept from earlier board visits: enough for the first character.
    void GiveTokens(int tokens) {
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        Value wallet = engine::json::Parse(store.GetString("CurrencyDataManager", "{}"));
        Value section = engine::json::Parse(wallet.value("EventTokens", std::string("{}")));
        section["HalloweenToken"]["value"] = tokens;
        wallet["EventTokens"] = engine::json::Dump(section);
        store.SetString("CurrencyDataManager", engine::json::Dump(wallet));
    }

    Value Json(const std::string& file) { return script_dumps::Json(data / file); }
    bool Active(const std::string& file, const std::string& path) {
        return script_dumps::Active(Json(file), path);
    }
    std::string Record(const std::string& prefsFile) {
        return Json(prefsFile).value("HalloweenPlayerData", "");
    }
    int Tokens(const std::string& prefsFile) {
        const Value wallet =
            engine::json::Parse(Json(prefsFile).value("CurrencyDataManager", std::string("{}")));
        return engine::json::Parse(wallet.value("EventTokens", std::string("{}")))["HalloweenToken"]["value"]
            .get<int>();
    }
    int Logged(const std::string& event) { return script_dumps::Logged(data / "save", event); }
    void ExpectShots(std::initializer_list<const char*> shots) {
        for (const char* shot : shots)
            EXPECT_TRUE(fs::exists(data / shot)) << shot;
    }

    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(HalloweenScriptE2ETest, AnnouncedRunExtendedAndEndedOnItsDates) {
    // 20 h before the start: the announcement, and the record with the first character.
    ScriptRun run = Run("halloween-announcement.jsonl", "2024-05-09T04:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots({"halloween-announcement.png", "halloween-announced-home.png"});
    EXPECT_TRUE(Active("halloween-announcement-tree.json", "GameplayCanvas/HalloweenAnnouncementView"));
    EXPECT_TRUE(Active("halloween-announced-tree.json", kButton));
    EXPECT_NE(Record("halloween-announced-prefs.json").find(R"("currentCharacter":"Scarecrow")"),
              std::string::npos);

    // Two hours in: the introduction, the main view, the first character bought whole
    // with its reveal, then the board where a served order pays its tokens.
    GiveTokens(205);
    run = Run("halloween.jsonl", "2024-05-10T02:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots({"halloween-introduction.png", "halloween-main.png", "halloween-unlocking.png",
                 "halloween-unlocked.png", "halloween-reveal.png", "halloween-reveal-reward.png",
                 "halloween-next.png", "halloween-board.png", "halloween-served.png"});
    EXPECT_TRUE(Active("halloween-introduction-tree.json", "GameplayCanvas/HalloweenIntroductionView"));
    EXPECT_FALSE(Active("halloween-main-tree.json", "TopBarCanvas/TopBar"));  // put away over the main view
    EXPECT_TRUE(Active("halloween-reveal-reward-tree.json", "GameplayCanvas/RevealRewardView/PinkBox"));
    const std::string next = Record("halloween-next-prefs.json");
    EXPECT_NE(next.find(R"("currentCharacter":"Witch","items":[])"), std::string::npos) << next;
    EXPECT_EQ(Tokens("halloween-next-prefs.json"), 5);
    EXPECT_EQ(Tokens("halloween-served-prefs.json"), 10);  // one order's 5 tokens
    // The card shows those tokens as a picture and a count, not as the token's id.
    const std::string token = "CoreGameplay/Canvas/GameOrdersView/Cards/Order/Rewards/EventReward0";
    EXPECT_TRUE(Active("halloween-board-tree.json", token + "/Icon"));
    EXPECT_EQ(script_dumps::Text(Json("halloween-board-tree.json"), token + "/Amount"), "x5");
    EXPECT_EQ(Logged("Halloween_Task_Complete"), 4);
    EXPECT_EQ(Logged("Halloween_Character_Complete"), 1);

    // An hour past the end: the extension offer, bought through the store's sheet, reopens the event.
    run = Run("halloween-extension.jsonl", "2024-05-17T01:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots({"halloween-extension.png", "halloween-extension-sheet.png", "halloween-extended.png"});
    EXPECT_TRUE(Active("halloween-extended-tree.json", "GameplayCanvas/HalloweenView"));
    EXPECT_NE(Record("halloween-extended-prefs.json").find(R"("extendedDate":"2024-05-18T01:00)"),
              std::string::npos);

    // Past the extended end: the end popup, the record dropped, the tokens kept.
    run = Run("halloween-end.jsonl", "2024-05-18T02:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    ExpectShots({"halloween-end.png"});
    EXPECT_TRUE(Active("halloween-end-tree.json", "GameplayCanvas/HalloweenEndView"));
    EXPECT_FALSE(Active("halloween-end-tree.json", kButton));
    const std::string dropped = Record("halloween-end-prefs.json");
    EXPECT_TRUE(dropped.empty() || dropped == "null") << dropped;
    EXPECT_EQ(Tokens("halloween-end-prefs.json"), 10);
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
