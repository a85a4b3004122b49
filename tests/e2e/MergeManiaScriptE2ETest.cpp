#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/ScriptDumps.h"
#include "tests/e2e/ScriptProgram.h"
#include "tests/e2e/StorySaves.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;

/// The Merge Mania scripts through the real program on one data folder, the
/// remote configuration served by a static server on loopback: the event on
/// from level 1 (a new player's level), Wednesday 00:00 for three days.
class MergeManiaScriptE2ETest : public ::testing::Test {
protected:
    void SetUp() override {
        server = testing_support::ServeRemoteConfig(
            data.Path(),
            RemoteTexts(
                {{"mergemaniaconfig",
                  R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":72})"}}));
    }

    ScriptRun Run(const std::string& script, const std::string& clock) {
        return RunScriptWithSettings(script, data.Path(), 5, clock);
    }
    engine::json::Value Json(const std::string& file) { return script_dumps::Json(data / file); }
    bool Active(const std::string& file, const std::string& path) {
        return script_dumps::Active(Json(file), path);
    }
    std::string Text(const std::string& file, const std::string& path) {
        return script_dumps::Text(Json(file), path);
    }
    /// The saved run in a prefs dump, parsed.
    engine::json::Value Saved(const std::string& prefsFile) {
        return engine::json::Parse(Json(prefsFile).value("MergeManiaEventData", "null"));
    }

    static constexpr const char* kBar =
        "GameplayCanvas/HomePanel/LiveEventColumn/Content/MergeManiaEventBarView";
    engine::TempFolder data;
    std::unique_ptr<testing_support::LocalPackServer> server;
};

TEST_F(MergeManiaScriptE2ETest,
       MergesOnTheBoardFillTheBarGoalByGoalAtTheNextStartThenTheWindowsEndIsToldOnce) {
    // Wednesday 08:00: the bar on the home, the event's view, the board, seven merges.
    ScriptRun run = Run("merge-mania.jsonl", "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"mania-home.png", "mania-play.png", "mania-board.png", "mania-toast.png",
                             "mania-merges.png", "mania-back-home.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;
    EXPECT_TRUE(Active("mania-home-tree.json", kBar));
    EXPECT_EQ(Text("mania-home-tree.json", std::string(kBar) + "/Progress"), "0/10");
    EXPECT_EQ(Text("mania-home-tree.json", std::string(kBar) + "/RewardCount"), "x50");
    EXPECT_TRUE(Active("mania-play-tree.json", "GameplayCanvas/MergeManiaEventPlayView/Panel/MergeButton"));
    EXPECT_TRUE(Active("mania-play-tree.json", "TopBarCanvas/TopBar"));
    // The first merge's token rises from its cell, as a picture alone.
    bool token = false;
    const engine::json::Value toastTree = Json("mania-toast-tree.json");  // kept: the loop reads inside it
    for (const engine::json::Value& item : toastTree["objects"])
        token = token || (item["path"].get<std::string>().find("/Toast/Icon") != std::string::npos &&
                          item["active"].get<bool>());
    EXPECT_TRUE(token);
    const engine::json::Value onBoard = Saved("mania-board-prefs.json");
    EXPECT_EQ(onBoard["remainToAddProgress"], 14);
    EXPECT_EQ(onBoard["actualProgress"], 0);
    EXPECT_EQ(onBoard["eventDataId"], "MergeManiaWeekly");
    // Back home in the same run the bar is as it was.
    EXPECT_EQ(Text("mania-back-home-tree.json", std::string(kBar) + "/Progress"), "0/10");

    // The next start: goal 10 fills and pays 50 coins, 4 points go into the 20.
    run = Run("merge-mania-next-start.jsonl", "2024-05-01T10:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(Active("mania-rewards-tree.json", "GameplayCanvas/CommonRewardCanvas/CommonRewardView"));
    EXPECT_EQ(Text("mania-rewards-tree.json", "GameplayCanvas/CommonRewardCanvas/CommonRewardView/Title"),
              "Rewards");
    EXPECT_EQ(Text("mania-claimed-tree.json", std::string(kBar) + "/Progress"), "4/20");
    const engine::json::Value paid = Saved("mania-claimed-prefs.json");
    EXPECT_EQ(paid["currentRewardIndex"], 1);
    EXPECT_EQ(paid["lastClaimRewardIndex"], 1);
    EXPECT_EQ(paid["actualProgress"], 4);
    EXPECT_EQ(paid["remainToAddProgress"], 0);
    EXPECT_EQ(Saved("mania-rewards-prefs.json"), paid);  // paid and saved before the claim's tap

    // Saturday, the window over with goals left: "Oh!" once, then next week's fresh record.
    run = Run("merge-mania-ended.jsonl", "2024-05-04T10:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(Text("mania-ended-tree.json", "GameplayCanvas/MergeManiaEventEndView/Panel/Description"),
              "Oh! You missed some rewards Try harder in the next challenge!");
    EXPECT_FALSE(Active("mania-ended-tree.json", kBar));
    EXPECT_TRUE(Saved("mania-ended-prefs.json")["isEventEnd"].get<bool>());
    const engine::json::Value renewed = Saved("mania-ended-closed-prefs.json");
    EXPECT_FALSE(renewed["isEventStart"].get<bool>());
    EXPECT_EQ(renewed["eventStartTime"], "2024-05-08T00:00:00.0000000");
    run = Run("merge-mania-after.jsonl", "2024-05-04T12:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(Active("mania-after-tree.json", "GameplayCanvas/MergeManiaEventEndView"));
    EXPECT_FALSE(Active("mania-after-tree.json", kBar));
    EXPECT_EQ(Saved("mania-after-prefs.json"), renewed);
    screen_checks::ExpectEveryDumpWhole(data.Path());
}

}  // namespace
