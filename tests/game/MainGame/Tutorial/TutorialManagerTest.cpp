/*
 * Follows tutorials from content text through the manager to their saved record. A built tutorial
 * registers on the next frame, ActivateTutorial starts it, its timed steps play as the clock
 * advances, and its player data keeps the state, the current step and the number of finished runs.
 * Two side effects are watched throughout: the locks on the back key, which must return to zero
 * when a run ends, and the saved text. Tests run a frame between Build and activation, because an
 * unregistered tutorial is not yet in the manager's hands.
 */
#include "game/MainGame/Tutorial/TutorialManager.h"

#include <gtest/gtest.h>

#include "game/MainGame/Tutorial/BaseTutorialStep.h"
#include "tests/game/MainGame/Tutorial/TutorialStageFixture.h"

namespace game {
namespace {

/// Two timed steps over the dim background; the last one saves. `more`
/// adds parts, and `lastStepEnd` the calls of the last step's end.
std::string TimedTutorial(const char* type, int repeatTime, const char* lastStepEnd = "[]",
                          const char* more = "") {
    // Each step lasts 0.5 seconds, so a run takes about one second and the tests' Advance(2.0)
    // covers it whole. `more` goes straight in front of the first part and must end with a comma
    // unless it is empty; `lastStepEnd` must be a complete JSON array.
    return std::string(R"({"type":")") + type + R"(","repeatTime":)" + std::to_string(repeatTime) +
           R"(,"steps":["first","last"],"parts":[)" + more + R"(
             {"name":"first","kind":"WaitForSpecificTimeStep","fields":{"_waitForNextStep":0.5,"_initialBackgroundAlpha":0.62}},
             {"name":"last","kind":"WaitForSpecificTimeStep","fields":{"_waitForNextStep":0.5,"_canDataSave":true},
              "events":{"OnEndStep":)" +
           lastStepEnd + R"(}}]})";
}

class TutorialManagerTest : public TutorialStageFixture {};

TEST_F(TutorialManagerTest, WithNothingSavedTheDefaultListIsUsedUnsavedAndANewTypeGetsASavedRecord) {
    TutorialManager& tutorials = Manager(R"([{"type":1,"state":1,"lastRunningStep":0,"repeatedTime":0}])");
    EXPECT_TRUE(tutorials.IsTutorialRunning(TutorialType::CoreIntroduction));
    EXPECT_EQ(Saved(), "");  // the default is not written
    Build(TimedTutorial("Storage", 1));
    // The frame that registers Storage is also what causes the first save: the default entry goes
    // along unchanged and type 8 is appended with state 0.
    RunFrames(1);
    // Both sides are parsed, so spacing in the saved text does not matter.
    EXPECT_EQ(engine::json::Parse(Saved()),
              engine::json::Parse(R"([{"type":1,"state":1,"lastRunningStep":0,"repeatedTime":0},
                                      {"type":8,"state":0,"lastRunningStep":0,"repeatedTime":0}])"));
}

TEST_F(TutorialManagerTest, RepeatTimeTwoCompletesOnTheSecondRunAndEachRunFreesTheBackKey) {
    TutorialManager& tutorials = Manager();
    Tutorial& tutorial = Build(TimedTutorial("Storage", 2));
    RunFrames(1);

    tutorials.ActivateTutorial(TutorialType::Storage);
    EXPECT_GT(Blocks(), 0);
    Advance(2.0);
    // One of two runs is done: the count is 1, and state and step are back at their start so that
    // the tutorial can be activated again.
    EXPECT_EQ(*tutorial.GetPlayerData(),
              (TutorialPlayerData{TutorialType::Storage, TutorialState::NotComplete, 0, 1}));
    EXPECT_EQ(Blocks(), 0);
    // The completion message belongs to the final run only, so it must be absent after the first.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "TutorialCompleted"));

    tutorials.ActivateTutorial(TutorialType::Storage);
    Advance(2.0);
    EXPECT_EQ(*tutorial.GetPlayerData(),
              (TutorialPlayerData{TutorialType::Storage, TutorialState::Completed, 0, 2}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "<color=red> TutorialCompleted => Storage"));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_NE(Saved().find(R"("state":2)"), std::string::npos);  // the last step saves
}

TEST_F(TutorialManagerTest, TwoActivationsInOneFrameStartOneRunAndACompletedOneShowsNothing) {
    TutorialManager& tutorials = Manager();
    Tutorial& tutorial = Build(TimedTutorial("Storage", 1));
    RunFrames(1);
    tutorials.ActivateTutorial(TutorialType::Storage);
    // Comes before any frame has passed. It must add neither a lock nor a run: the block count
    // stays at 2 and repeatedTime ends at 1.
    tutorials.ActivateTutorial(TutorialType::Storage);
    EXPECT_TRUE(tutorials.IsAnyTutorialActive());
    EXPECT_EQ(Blocks(), 2);  // this run's lock and the dim background's
    Advance(2.0);
    EXPECT_EQ(tutorial.GetPlayerData()->repeatedTime, 1);

    tutorials.ActivateTutorial(TutorialType::Storage);
    // Gives a wrongly accepted activation time to show itself before the checks.
    RunFrames(2);
    EXPECT_FALSE(tutorials.IsAnyTutorialActive());
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(TutorialManagerTest, AskedForAgainWhileItWaitsWithoutTheDimARunKeepsItsOneLock) {
    TutorialManager& tutorials = Manager();
    // With alpha 0 there is no dim background to take a lock of its own, so the single block
    // expected below is the run's. IsAnyTutorialActive also stays false, although the run is
    // waiting.
    Build(R"({"type":"ShopFreeItem","steps":["wait"],"parts":[
               {"name":"wait","kind":"WaitForSomeActionCompleteStep","fields":{"_initialBackgroundAlpha":0}}]})");
    RunFrames(1);
    // If every request took a lock, the count would climb 1, 2, 3 and a single stop could not
    // bring it back to zero.
    for (int ask = 0; ask < 3; ++ask) {
        tutorials.ActivateTutorial(TutorialType::ShopFreeItem);
        RunFrames(2);
        EXPECT_FALSE(tutorials.IsAnyTutorialActive());
        EXPECT_EQ(Blocks(), 1) << "ask " << ask;
    }
    tutorials.StopTutorialForcefully(TutorialType::ShopFreeItem);
    EXPECT_EQ(Blocks(), 0);  // the back key works again
}

TEST_F(TutorialManagerTest, ASavedStepPastTheStepsStartsTheRunOverWithAWarning) {
    // A record in state 1 is picked up at its saved step. Type 8 is Storage, whose two steps have
    // indexes 0 and 1, so 5 points past the end.
    TutorialManager& tutorials = Manager(R"([{"type":8,"state":1,"lastRunningStep":5,"repeatedTime":0}])");
    Tutorial& tutorial = Build(TimedTutorial("Storage", 1));
    RunFrames(1);
    tutorials.ActivateTutorial(TutorialType::Storage);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "saved step 5 is past its 2 steps"));
    // Checked before time advances, so it shows that the index is put right on activation and not
    // by a later step.
    EXPECT_EQ(tutorial.GetPlayerData()->lastRunningStep, 0);
    Advance(2.0);
    EXPECT_EQ(tutorial.GetPlayerData()->state, TutorialState::Completed);
}

TEST_F(TutorialManagerTest, AWaitedActivationLeavesARunningStepAloneAndChainingFromALastStepWorks) {
    TutorialManager& tutorials = Manager();
    Build(TimedTutorial("Storage", 1, R"([{"target":"chain","call":"TriggerTutorialByType"}])",
                        R"({"name":"chain","kind":"TutorialTriggerHandler",
                            "fields":{"_tutorialType":"XP","_waitForTrigger":0.2}},)"));
    Tutorial& next = Build(TimedTutorial("XP", 1));
    RunFrames(1);

    tutorials.ActivateTutorial(TutorialType::Storage);
    RunFrames(2);
    // The request falls due after 0.1 seconds, well inside the 0.5 of Storage's first step.
    tutorials.WaitAndActiveTutorial(TutorialType::XP, 0.1f);  // while the first step runs
    EXPECT_FLOAT_EQ(stage->BackgroundAlpha(), 0.62f);         // untouched
    Advance(0.2);
    EXPECT_TRUE(tutorials.IsAnyTutorialActive());  // the running step keeps its background
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "XP was asked for while another tutorial runs"));
    // The refused request leaves no trace in the record and is not queued; XP starts later only
    // because the chain part asks for it again.
    EXPECT_EQ(next.GetPlayerData()->state, TutorialState::NotComplete);

    // The last step's end asks for the next tutorial: it runs once this one has let go.
    Advance(1.2);
    // By now about 1.4 seconds have passed. Storage needed 1.0 and the chain part waited 0.2 more,
    // so XP is some 0.2 seconds into its own first step.
    EXPECT_EQ(next.GetPlayerData()->state, TutorialState::Running);
    Advance(1.5);
    EXPECT_EQ(next.GetPlayerData()->state, TutorialState::Completed);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(TutorialManagerTest, SwitchedOffNothingStartsEveryTypeReadsCompletedAndSavedRunningStaysRunning) {
    TutorialManager& tutorials = Manager(R"([{"type":1,"state":1,"lastRunningStep":0,"repeatedTime":0}])");
    // Set after the manager woke with its saved list, so the records stay loaded while nothing can
    // start.
    tutorials.isTutorialActive = false;
    Build(TimedTutorial("Storage", 1));
    RunFrames(1);
    tutorials.ActivateTutorial(TutorialType::Storage);
    EXPECT_FALSE(tutorials.IsAnyTutorialActive());
    EXPECT_TRUE(tutorials.IsTutorialCompleted(TutorialType::Storage));
    // Completed and running are both true for this type: the switch overrides the first answer,
    // while the second still comes from the record. The two must not be read as opposites.
    EXPECT_TRUE(tutorials.IsTutorialCompleted(TutorialType::CoreIntroduction));
    EXPECT_TRUE(tutorials.IsTutorialRunning(TutorialType::CoreIntroduction));
}

TEST_F(TutorialManagerTest, AForcefulStopEndsTheStepReleasesTheLockAndTheNextRunStartsOver) {
    TutorialManager& tutorials = Manager();
    Tutorial& tutorial = Build(TimedTutorial("Storage", 1));
    RunFrames(1);
    tutorials.ActivateTutorial(TutorialType::Storage);
    // More than the first step's 0.5 seconds and less than the 1.0 of both, so the stop hits the
    // second step midway.
    Advance(0.7);  // into the second step
    ASSERT_EQ(tutorial.GetPlayerData()->lastRunningStep, 1);
    tutorials.StopTutorialForcefully(TutorialType::Storage);
    // The stop rewinds the step to 0 and counts no run, but leaves the state at Running.
    EXPECT_EQ(*tutorial.GetPlayerData(),
              (TutorialPlayerData{TutorialType::Storage, TutorialState::Running, 0, 0}));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(tutorials.IsAnyTutorialActive());
    // About 0.3 seconds of that wait were left, so a full second is enough to expose it.
    Advance(1.0);  // the stopped step's wait does not come back
    EXPECT_EQ(tutorial.GetPlayerData()->lastRunningStep, 0);

    // XP was neither built nor listed here, so there is no record to change; the call reports an
    // error and returns.
    tutorials.StopTutorialForcefully(TutorialType::XP);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial state set Incomplete for XP"));
}

}  // namespace
}  // namespace game
