/*
 * Checks when the board screen's back button pulses and when it can be used. The wallet session
 * supplies the engine, the clock and the counters; the tests raise coin changes on those counters
 * and compare the button's state with a fixed story task cost. The view has to be shown first, as
 * it follows the coins only between showing and hiding.
 */
#include "game/MainGame/UI/Gameplay/GameplayView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Managers/GameManager.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

class GameplayViewTest : public ::testing::Test {
protected:
    GameplayViewTest() {
        engine::GameObject& canvas = engine::GameObject::Create("BoardCanvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        raycaster = &canvas.AddComponent<engine::GraphicRaycaster>();
        view = &GameplayView::Template(canvas);
        // The cost is static and outlives the fixture, so the destructor puts it back to 0;
        // otherwise 150 would carry into later tests.
        GameManager::MetaCurrentTaskCost = 150;
    }
    ~GameplayViewTest() override { GameManager::MetaCurrentTaskCost = 0; }

    bool GlowOn() { return view->gameObject().Find("BackButton/Glow")->activeSelf(); }

    testing::WalletSession session;  // first: it makes the world
    engine::GraphicRaycaster* raycaster = nullptr;
    GameplayView* view = nullptr;
};

TEST_F(GameplayViewTest, BackButtonPulsesExactlyWhileTheCoinsPayTheStoryTask) {
    view->ShowView();  // the wallet holds 100
    EXPECT_FALSE(view->IsBackButtonAnimating());
    // Against a cost of 150, exactly 150 is enough and 149 is one short; the last two steps switch
    // it on and off again.
    struct Step {
        int coins;
        bool pulsing;
    } steps[] = {{150, true}, {149, false}, {400, true}, {0, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.coins);
        session.counters->RaiseOnRewardChangeAction("Coin", step.coins);
        EXPECT_EQ(view->IsBackButtonAnimating(), step.pulsing);
        EXPECT_EQ(GlowOn(), step.pulsing);
    }
    view->HideView();
    session.counters->RaiseOnRewardChangeAction("Coin", 500);  // no longer listening
    EXPECT_FALSE(view->IsBackButtonAnimating());
}

TEST_F(GameplayViewTest, BackButtonComesOnOnceItsDelayHasPassed) {
    view->ShowView();
    view->WaitAndEnableBackButton();
    session.engine.Advance(1.0);
    view->WaitAndEnableBackButton();  // a second wait does not restart the first
    // The first wait is now 1.9 seconds old, and 2.1 after the next step. A restarted wait would
    // be only 1.1 seconds old by then, and the button would still be off.
    session.engine.Advance(0.9);
    EXPECT_FALSE(view->IsBackButtonOn());
    session.engine.Advance(0.2);
    EXPECT_TRUE(view->IsBackButtonOn());

    view->ToggleBackButton(false);  // an order completing locks the screen
    EXPECT_FALSE(view->IsBackButtonOn());
    EXPECT_FALSE(raycaster->enabled());
    view->ToggleBackButton(true);
    EXPECT_TRUE(view->IsBackButtonOn());
    EXPECT_TRUE(raycaster->enabled());
}

}  // namespace
}  // namespace game
