/*
 * Follows the internet manager from its start-up check to the periodic ones, and checks when it
 * reports loaded and when the network error popup shows. Wake builds the manager beside a loader
 * entry, and frames then deliver the answers of the fake network. Tests change the connection by
 * setting online and count requests to tell which checks have run. The periodic checks begin once
 * the start-up check has succeeded.
 */
#include "game/MainGame/InternetCheck/InternetManager.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/Nudge/NudgeHandler.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "tests/game/MainGame/InternetCheck/InternetTestSupport.h"

namespace game::testing {
namespace {

/// The internet manager on a Manual start-up entry, as the loader brings it up.
class InternetManagerTest : public InternetTest {
protected:
    // The object stays inactive while its parts are added, so the loading type and the 5 s
    // interval are in place before anything wakes.
    InternetManager& Wake() {
        engine::GameObject& object = engine::GameObject::Create("InternetManager");
        object.SetActive(false);
        loader = &object.AddComponent<ManagerInstanceLoader>();
        loader->loadingType = LoadingType::Manual;
        InternetManager& manager = object.AddComponent<InternetManager>();
        manager.continuousQueryTimeInSeconds = 5;
        object.SetActive(true);
        return manager;
    }

    // Goes through the button, so the popup's own wiring is tested too.
    void PressRetry() { retry->Press(); }

    // Null until Wake has run.
    ManagerInstanceLoader* loader = nullptr;
};

TEST_F(InternetManagerTest, OnlineAtStartReportsLoadedWithTheFirstAnswerAndChecksOnEveryInterval) {
    InternetManager& manager = Wake();
    EXPECT_FALSE(loader->loaded);
    RunFrames(3);
    EXPECT_TRUE(loader->loaded);
    EXPECT_TRUE(manager.initialInternetCheckFinished);
    EXPECT_EQ(Requests(), 2);  // the start-up check, then the first periodic one right after it
    // Just over one interval of 5 s, so exactly one more check is due.
    Advance(5.1);
    EXPECT_EQ(Requests(), 3);
    EXPECT_FALSE(networkView->IsActive());
}

TEST_F(InternetManagerTest, OfflineAtStartHoldsOnThePopupUntilARetrySucceeds) {
    online = false;
    InternetManager& manager = Wake();
    RunFrames(3);
    ASSERT_TRUE(networkView->IsActive());
    // The popup holds the start-up handle, so a successful retry also completes the loading.
    EXPECT_EQ(networkView->Handle(), manager.StartupHandle());
    EXPECT_FALSE(loader->loaded);

    PressRetry();  // still offline
    EXPECT_FALSE(retry->interactable);
    Advance(1.1);
    EXPECT_TRUE(retry->interactable);  // the answer came: the button is back
    EXPECT_TRUE(networkView->IsActive());
    EXPECT_FALSE(loader->loaded);
    // The start-up check and one retry: no periodic check runs while the start-up one is
    // unanswered by an online result.
    EXPECT_EQ(Requests(), 2);

    online = true;
    PressRetry();
    Advance(1.1);
    EXPECT_FALSE(networkView->IsActive());
    EXPECT_TRUE(loader->loaded);
    EXPECT_TRUE(manager.initialInternetCheckFinished);
    RunFrames(2);
    // The start-up check, two retries and the first periodic check.
    EXPECT_EQ(Requests(), 4);  // the periodic check has started
}

TEST_F(InternetManagerTest, LostConnectionWaitsWhileATutorialDimsTheScreenOrTheHintHandShows) {
    engine::GameObject& canvas = engine::GameObject::Create("TutorialCanvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    TutorialElementHandler& stage = TutorialElementHandler::Template(canvas);
    engine::GameObject& tutorials = engine::GameObject::Create("TutorialManager");
    tutorials.AddComponent<TutorialManager>();
    engine::GameObject& nudges = engine::GameObject::Create("NudgeHandler");
    NudgeHandler& handler = nudges.AddComponent<NudgeHandler>();
    handler.nudgeHand = &NudgeHand::Template(nudges);
    // The full-screen dim of the tutorial; switching it on and off stands for a lesson starting
    // and ending.
    engine::GameObject* dim = &stage.tutorialBackGroundImage.Get()->gameObject();

    InternetManager& manager = Wake();
    RunFrames(3);
    ASSERT_TRUE(loader->loaded);
    handler.nudgeHand.Get()->ActivateHand();
    online = false;
    // Longer than the interval, so a periodic check has failed by now and the missing popup is due
    // to the hand.
    Advance(5.5);
    EXPECT_FALSE(networkView->IsActive());  // the hand shows
    dim->SetActive(true);                   // a lesson takes over: the hand gives way to it
    RunFrames(1);
    EXPECT_FALSE(handler.HandShown());
    Advance(5.5);
    EXPECT_FALSE(networkView->IsActive());  // the dim shows
    dim->SetActive(false);
    // Gives the manager another periodic check with nothing in the way.
    Advance(5.5);
    ASSERT_TRUE(networkView->IsActive());
    // The popup now belongs to the periodic check, not to the start-up one.
    EXPECT_EQ(networkView->Handle(), manager.continuousCheckHandle);
}

}  // namespace
}  // namespace game::testing
