/*
 * Checks the action that starts a tutorial when a feature gate opens. A gate carries the action
 * and runs it on initialisation, and the action hands its tutorial type to the manager if there is
 * one. The tests cover a first start, a repeat after completion, a type with no content and a
 * world without a manager.
 */
#include "game/MainGame/UnlockFeature/TutorialUnlockAction.h"

#include <gtest/gtest.h>

#include "game/MainGame/UnlockFeature/UnlockFeature.h"
#include "tests/game/MainGame/Tutorial/TutorialStageFixture.h"

namespace game {
namespace {

// A tutorial with a single part that waits 0.5 s, so it can complete by time alone.
constexpr const char* kOneStep = R"({"type":"XPLevelUp","repeatTime":1,"steps":["only"],"parts":[
    {"name":"only","kind":"WaitForSpecificTimeStep","fields":{"_waitForNextStep":0.5,"_initialBackgroundAlpha":0.62,
     "_canDataSave":true}}]})";

class TutorialUnlockActionTest : public TutorialStageFixture {
protected:
    /// A gate open from the start, whose action starts the given tutorial.
    UnlockFeature& Gate(TutorialType type) {
        engine::GameObject& object = engine::GameObject::Create("Gate");
        UnlockFeature& gate = object.AddComponent<UnlockFeature>();
        // This kind has unlock level 0, so the gate is open at whatever level the player has.
        gate._featureUnlockType = UNLOCK_TYPE::CORE_BACK_BUTTON;
        TutorialUnlockAction& action = object.AddComponent<TutorialUnlockAction>();
        action.tutorialType = type;
        gate.unlockAction = &action;
        return gate;
    }
};

TEST_F(TutorialUnlockActionTest, AnOpenedGateStartsItsTutorialOnceAndACompletedOneStaysQuiet) {
    TutorialManager& tutorials = Manager();
    Build(kOneStep);
    RunFrames(1);
    EXPECT_EQ(TutorialUnlockAction::Manager(), &tutorials);

    UnlockFeature& gate = Gate(TutorialType::XPLevelUp);
    gate.Initialize();
    EXPECT_TRUE(tutorials.IsAnyTutorialActive());
    // 1.0 s is well past the step's 0.5 s wait, so the tutorial is complete before the gate is
    // initialised again.
    Advance(1.0);
    EXPECT_TRUE(tutorials.IsTutorialCompleted(TutorialType::XPLevelUp));
    EXPECT_EQ(Blocks(), 0);

    gate.Initialize();  // the next board entry finds the feature open again
    RunFrames(2);
    EXPECT_FALSE(tutorials.IsAnyTutorialActive());
}

TEST_F(TutorialUnlockActionTest, ATypeWithoutContentOrNoManagerStartsNothing) {
    Gate(TutorialType::DailyTask).Initialize();  // no manager in this world yet
    TutorialManager& tutorials = Manager();
    Build(kOneStep);
    RunFrames(1);
    // Now a manager exists, but the content built above holds XPLevelUp only, so this type has
    // nothing to start.
    Gate(TutorialType::DailyTask).Initialize();
    EXPECT_FALSE(tutorials.IsAnyTutorialActive());
    EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace game
