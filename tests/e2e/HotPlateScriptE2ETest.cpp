#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kButton = "GameplayCanvas/HomePanel/LiveEventColumn/Content/HotPlateButton";

/// The Hot Plate scripts through the real program on one data folder, the
/// remote configuration served by a static server on loopback (the game on
/// from level 1, the free game renewing at 06:00), from a first start on a
/// Monday morning. Seed 2 meets the fish in round 2.
class HotPlateScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        server = testing_support::ServeRemoteConfig(
            data.Path(),
            RemoteTexts(
                {{"hotplateconfig",
                  R"({"isEnable":true,"unlockAtLevel":1,"replayTicketPrice":1,"replayGemPrice":20,"dayResetHour":6,"gemRevivePriceList":[10,20,40]})"}}));
    }

    ScriptRun Run(const std::string& script, const std::string& clock) {
        return RunScriptWithSettings(script, data.Path(), 2, clock);
    }
    engine::json::Value Json(const std::string& file) { return script_dumps::Json(data / file); }
    bool Active(const std::string& file, const std::string& path) {
        return script_dumps::Active(Json(file), path);
    }
    int Gems(const std::string& prefsFile) { return script_dumps::Wallet(data / prefsFile, "Gem"); }
    std::string Saved(const std::string& prefsFile) { return Json(prefsFile).value("HotPlateSavedData", ""); }

    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(HotPlateScriptE2ETest, AFreeGameWithAFishAGemReviveAndAClaimThenTheNextFreeGameAfterTheResetHour) {
    ScriptRun run = Run("hot-plate-first-start.jsonl", "2024-05-06T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Active("hot-plate-first-tree.json", std::string(kButton) + "/FreeText"));
    EXPECT_FALSE(Active("hot-plate-first-tree.json", std::string(kButton) + "/Timer"));
    // The new record's moment had not passed at the start: nothing opened by itself.
    EXPECT_FALSE(Active("hot-plate-first-tree.json", "GameplayCanvas/HotPlateView"));

    run = Run("hot-plate.jsonl", "2024-05-06T09:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"hot-plate-open.png", "hot-plate-round1.png", "hot-plate-flight.png", "hot-plate-fish.png",
          "hot-plate-revived.png", "hot-plate-claim.png", "hot-plate-rewards.png", "hot-plate-countdown.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;
    // Opened by itself with only the free game offered and no countdown.
    EXPECT_TRUE(Active("hot-plate-open-tree.json", "GameplayCanvas/HotPlateView"));
    EXPECT_TRUE(Active("hot-plate-open-tree.json", "GameplayCanvas/HotPlateStartView/Panel/FreeButton"));
    EXPECT_FALSE(Active("hot-plate-open-tree.json", "GameplayCanvas/HotPlateStartView/Panel/TicketButton"));
    EXPECT_FALSE(Active("hot-plate-open-tree.json", "GameplayCanvas/HotPlateStartView/Panel/GemButton"));
    EXPECT_FALSE(Active("hot-plate-open-tree.json", "GameplayCanvas/HotPlateStartView/Panel/Timer"));
    // The free game moved the next one to tomorrow's reset hour.
    EXPECT_NE(Saved("hot-plate-fish-prefs.json").find("2024-05-07T06:00:00"), std::string::npos);
    EXPECT_TRUE(Active("hot-plate-fish-tree.json", "GameplayCanvas/HotPlateGameOverView"));
    EXPECT_TRUE(
        Active("hot-plate-fish-tree.json", "GameplayCanvas/HotPlateGameOverView/Panel/AdReviveButton"));
    // The first gem revive costs the first price.
    EXPECT_EQ(Gems("hot-plate-fish-prefs.json") - Gems("hot-plate-before-claim-prefs.json"), 10);
    EXPECT_TRUE(Active("hot-plate-rewards-tree.json", "GameplayCanvas/CommonRewardCanvas/CommonRewardView"));
    EXPECT_FALSE(Active("hot-plate-rewards-tree.json", "GameplayCanvas/HotPlateView"));
    const std::string gifts = Json("hot-plate-claimed-prefs.json")["CurrencyDataManager"].get<std::string>();
    EXPECT_NE(gifts.find("L1_Seed"), std::string::npos) << gifts;  // round 1's plate, paid at the claim
    EXPECT_TRUE(Active("hot-plate-countdown-tree.json", std::string(kButton) + "/Timer"));
    EXPECT_FALSE(Active("hot-plate-countdown-tree.json", std::string(kButton) + "/FreeText"));
    EXPECT_TRUE(Active("hot-plate-paid-offer-tree.json", "GameplayCanvas/HotPlateStartView/Panel/Timer"));
    EXPECT_TRUE(Active("hot-plate-paid-offer-tree.json", "GameplayCanvas/HotPlateStartView/Panel/GemButton"));
    EXPECT_FALSE(
        Active("hot-plate-paid-offer-tree.json", "GameplayCanvas/HotPlateStartView/Panel/FreeButton"));

    // Tomorrow past 06:00: the free game waits again.
    run = Run("hot-plate-next-day.jsonl", "2024-05-07T07:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Active("hot-plate-next-day-tree.json", std::string(kButton) + "/FreeText"));
    EXPECT_TRUE(Active("hot-plate-next-day-tree.json", "GameplayCanvas/HotPlateView"));
    EXPECT_FALSE(Active("hot-plate-next-day-home-tree.json", "GameplayCanvas/HotPlateView"));
    EXPECT_TRUE(Active("hot-plate-next-day-home-tree.json", std::string(kButton) + "/FreeText"));
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
