#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/LiveEventRun.h"

namespace {

namespace fs = std::filesystem;

/// The Balloon Rise scripts through the real program on one data folder, the
/// remote configuration served by a static server on loopback (switching the
/// event on from level 1, Wednesday 00:00 for three days), after a first start
/// without it.
class BalloonRiseScriptE2ETest : public LiveEventScriptRun {
protected:
    BalloonRiseScriptE2ETest()
        : LiveEventScriptRun(
              {{"balloonriseconfig",
                R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":72})"}}) {}

    void SetUp() override {
        ServeRemote();
        // A save that has started once, before the event was switched on.
        ScriptRun first = RunScript("balloon-rise-first-start.jsonl", data.Path(), 5, "2024-04-30T08:00:00Z");
        ASSERT_EQ(first.status, 0) << first.log;
    }

    std::string Saved(const std::string& prefsFile) {
        return Json(prefsFile).value("BalloonRiseEventPlayerData", "");
    }
    int Logged(const std::string& event) { return script_dumps::Logged(data / "save", event); }
};

TEST_F(BalloonRiseScriptE2ETest,
       ARunFromTheStartPopupToTheFirstMilestoneThenANewDayAndAStartWithoutTheServer) {
    ScriptRun run = Run("balloon-rise.jsonl", "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"balloon-start.png", "balloon-info.png", "balloon-board.png", "balloon-spawned.png",
          "balloon-flight.png", "balloon-filled.png", "balloon-rewards.png", "balloon-claimed.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;
    // The info panel puts the top bar away; the back key brings it back.
    EXPECT_FALSE(ActiveInTree("balloon-info-tree.json", "TopBarCanvas/TopBar"));
    EXPECT_TRUE(ActiveInTree("balloon-info-back-tree.json", "TopBarCanvas/TopBar"));
    EXPECT_FALSE(ActiveInTree("balloon-info-back-tree.json", "GameplayCanvas/BalloonRiseInfoPopup"));
    EXPECT_TRUE(ActiveEndingIn("balloon-spawned-tree.json", "Items/BalloonItem"));
    EXPECT_TRUE(
        ActiveInTree("balloon-rewards-tree.json", "GameplayCanvas/CommonRewardCanvas/CommonRewardView"));
    const std::string claimed = Saved("balloon-prefs.json");
    EXPECT_NE(claimed.find("\"progressPoint\":10"), std::string::npos) << claimed;
    EXPECT_NE(claimed.find("\"lastClaimedMilestoneLevel\":1"), std::string::npos) << claimed;
    EXPECT_EQ(Logged("BalloonFlight_Started"), 1);
    EXPECT_EQ(Logged("BalloonFlight_Milestone_Completed"), 1);

    // Thursday: a new day of the same run shows the start popup again.
    run = Run("balloon-rise-next-start.jsonl", "2024-05-02T09:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(ActiveInTree("balloon-next-start-tree.json", "GameplayCanvas/BalloonRisePopup"));
    EXPECT_EQ(Logged("BalloonFlight_Started"), 2);

    // The server down: no button, and the board entry leaves the saved run as it was.
    server.reset();
    run = Run("balloon-rise-offline.jsonl", "2024-05-02T10:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(ActiveEndingIn("balloon-offline-tree.json", "BalloonRiseEventButton"));
    EXPECT_FALSE(ActiveEndingIn("balloon-offline-tree.json", "BalloonRiseProgressView"));
    EXPECT_EQ(Saved("balloon-offline-after.json"), Saved("balloon-offline-before.json"));
    EXPECT_EQ(Saved("balloon-offline-after.json"), Saved("balloon-next-start-prefs.json"));

    // Up again the same day: the run goes on where it stood, its button at the home.
    ServeRemote();
    run = Run("balloon-rise-next-start.jsonl", "2024-05-02T11:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_FALSE(ActiveInTree("balloon-next-start-tree.json", "GameplayCanvas/BalloonRisePopup"));
    EXPECT_TRUE(ActiveEndingIn("balloon-next-start-tree.json", "BalloonRiseEventButton"));
    EXPECT_EQ(Saved("balloon-next-start-prefs.json"), Saved("balloon-offline-after.json"));
}

}  // namespace
