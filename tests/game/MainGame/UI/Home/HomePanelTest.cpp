/*
 * Checks the home screen's buttons: the short deaf time after opening, the levels that unlock
 * settings and shop, and the popups that taps open. The fixture builds the home, settings and task
 * views on one canvas and adds them to the view registry the buttons work with. Tests set the
 * player's level before showing the home, then step the session's clock past the wait before
 * pressing anything.
 */
#include "game/MainGame/UI/Home/HomePanel.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/LumaroMeta/Scripts/TaskView.h"
#include "game/MainGame/UI/Settings/SettingView.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

class HomePanelTest : public ::testing::Test {
protected:
    HomePanelTest() {
        engine::GameObject::Create("Queue").AddComponent<QueueHandler>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        home = &HomePanel::Template(canvas);
        settings = &SettingView::Template(canvas);
        tasks = &TaskView::Template(canvas);
        GameplayUIManager* views = GameplayUIManager::Instance();
        // The views are appended, so any already in the registry stay. The mapping has to follow,
        // since it can only take in what the list holds at that moment.
        views->views.insert(views->views.end(), {home, settings, tasks});
        views->MapViews();
    }

    void RunSeconds(double seconds) { session.engine.Advance(seconds); }
    // The wallet adds amounts and does not set them, so the difference to the current level is
    // passed: going from level 1 to level 3 adds 2.
    void SetLevel(int level) {
        session.wallet->AddRewardValue("XP Level", level - DataManager::ExperienceLevel(), false);
    }
    engine::GameObject& Child(const char* name) { return *home->gameObject().Find(name); }
    bool PlayTakesTaps() { return Child("PlayButton").GetComponent<engine::Button>()->IsInteractable(); }

    testing::WalletSession session;  // first: it makes the world
    HomePanel* home = nullptr;
    SettingView* settings = nullptr;
    TaskView* tasks = nullptr;
};

TEST_F(HomePanelTest, IgnoresTapsForHalfASecondAfterItOpens) {
    home->ShowView();
    EXPECT_FALSE(PlayTakesTaps());
    RunSeconds(0.4);
    EXPECT_FALSE(PlayTakesTaps());
    RunSeconds(0.15);
    EXPECT_TRUE(PlayTakesTaps());
    EXPECT_FALSE(home->IsWaiting());
}

TEST_F(HomePanelTest, ClosingDuringTheWaitDoesNotLeaveTheNextOpeningDeaf) {
    home->ShowView();
    RunSeconds(0.2);
    home->HideView();
    EXPECT_FALSE(home->IsWaiting());
    home->ShowView();
    // The second opening gets a full wait of its own, so 0.55 seconds are needed again; the 0.2
    // spent before closing do not count.
    RunSeconds(0.55);
    EXPECT_TRUE(PlayTakesTaps());
}

TEST_F(HomePanelTest, ShopAndSettingsButtonsFollowTheirUnlockLevels) {
    // Level 3 has settings but no shop, which shows that the two unlock separately.
    struct Case {
        int level;
        bool settings, shop;
    } cases[] = {{1, false, false}, {3, true, false}, {5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        home->ShowView();
        EXPECT_EQ(Child("SettingsButton").activeSelf(), c.settings);
        EXPECT_EQ(Child("ShopButton").activeSelf(), c.shop);
        home->OnShopButtonClick();  // a hidden shop button does nothing when reached anyway
        EXPECT_EQ(session.shop->IsActive(), c.shop);
        // All cases share one session, so an open shop would still be active in the next round.
        if (session.shop->IsActive()) session.shop->HideView();
        home->HideView();
    }
}

TEST_F(HomePanelTest, SettingsAndTaskButtonsOpenTheirPopups) {
    SetLevel(3);
    home->ShowView();
    // Goes past the half second in which taps are ignored; without it the press below would do
    // nothing.
    RunSeconds(0.6);
    Child("SettingsButton").GetComponent<engine::Button>()->Press();
    RunSeconds(0.1);
    EXPECT_TRUE(settings->IsActive());
    settings->HideView();
    Child("TaskButton").GetComponent<engine::Button>()->Press();
    RunSeconds(0.1);
    EXPECT_TRUE(tasks->IsActive());
    EXPECT_TRUE(home->IsActive());  // the task popup stands over the home
}

}  // namespace
}  // namespace game
