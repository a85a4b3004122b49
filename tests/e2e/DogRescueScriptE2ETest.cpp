#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/Json.h"
#include "tests/e2e/LiveEventRun.h"

namespace {

namespace fs = std::filesystem;

/// The Dog Rescue scripts through the real program on one data folder, the
/// remote configuration served by a static server on loopback (switching the
/// event on from level 1, Wednesday 00:00 for two days), after a first start
/// without it.
class DogRescueScriptE2ETest : public LiveEventScriptRun {
protected:
    DogRescueScriptE2ETest()
        : LiveEventScriptRun(
              {{"dogrescueconfig",
                R"({"isEnable":true,"unlockLevel":1,"startDay":3,"startOffset":0,"duration":48})"}}) {}

    void SetUp() override {
        ServeRemote();
        ScriptRun first = RunScript("dog-rescue-first-start.jsonl", data.Path(), 5, "2024-04-30T08:00:00Z");
        ASSERT_EQ(first.status, 0) << first.log;
    }

    engine::json::Value Saved(const std::string& prefsFile) {
        return engine::json::Parse(Json(prefsFile).value("DogRescueEventData", std::string("{}")));
    }
};

TEST_F(DogRescueScriptE2ETest, ARunFromItsOpeningThroughServedTokensToTheFirstClaimThenItsEndAfterTheWindow) {
    ScriptRun run = Run("dog-rescue.jsonl", "2024-05-01T08:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot :
         {"dog-picture.png", "dog-start-dialogue.png", "dog-play.png", "dog-board.png", "dog-served.png",
          "dog-placed.png", "dog-flight.png", "dog-go.png", "dog-rewards.png", "dog-claimed.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;
    EXPECT_TRUE(ActiveInTree("dog-start-dialogue-tree.json", "GameplayCanvas/DialogueView"));
    EXPECT_TRUE(ActiveInTree("dog-play-tree.json", "GameplayCanvas/DogRescueEventPlayPopup"));
    const std::string button =
        "CoreGameplay/BoardCanvas/GameplayView/Places/SideStrip/DogRescueEventProgressCoreButton/"
        "ProgressButton";
    EXPECT_TRUE(ActiveInTree("dog-go-tree.json", button + "/GoButton"));
    EXPECT_EQ(TextInTree("dog-go-tree.json", button + "/Progress"), "5/5");
    EXPECT_TRUE(ActiveInTree("dog-rewards-tree.json", "GameplayCanvas/CommonRewardCanvas/CommonRewardView"));
    // The claim is saved with its pay, before "Rewards" closes.
    engine::json::Value claimed = Saved("dog-claimed-prefs.json");
    EXPECT_EQ(claimed.value("currentRewardIndex", -1), 1);
    EXPECT_EQ(claimed.value("currentLevel", -1), 1);
    EXPECT_EQ(claimed.value("actualProgress", -1), 0);
    EXPECT_FALSE(ActiveInTree("dog-claimed-tree.json", button + "/GoButton"));

    // Friday: the run ended while the game was closed; its end plays at the home.
    run = Run("dog-rescue-ended.jsonl", "2024-05-03T09:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_TRUE(fs::exists(data / "dog-end-dialogue.png"));
    EXPECT_TRUE(fs::exists(data / "dog-end.png"));
    EXPECT_TRUE(ActiveInTree("dog-end-dialogue-tree.json", "GameplayCanvas/DialogueView"));
    EXPECT_TRUE(ActiveInTree("dog-end-tree.json", "GameplayCanvas/DogRescueEventEndPopup"));
    EXPECT_EQ(TextInTree("dog-end-tree.json", "GameplayCanvas/DogRescueEventEndPopup/Panel/InfoBubble/Text"),
              "Let's try harder next time! ");
    EXPECT_TRUE(Saved("dog-end-prefs.json").value("isEventEnded", false));
    engine::json::Value renewed = Saved("dog-renewed-prefs.json");
    EXPECT_EQ(renewed.value("EventRunCount", 0), 2);
    EXPECT_FALSE(renewed.value("isEventStart", true));
}

}  // namespace
