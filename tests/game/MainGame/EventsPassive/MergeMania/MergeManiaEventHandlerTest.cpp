#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/content/ContentFolder.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventBarView.h"
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventEndView.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/Tutorial/TutorialElementHandler.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "game/MainGame/UI/Home/HomePanel.h"
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"
#include "game/MainGame/UI/RewardViews/CommonRewardViewBuilder.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Wednesday 1 May 2024: the test schedule runs Wednesday 00:00 for 48 hours, from level 1.
const DateTime kInsideWindow(2024, 5, 1, 8, 0, 0, 0, DateTimeKind::Utc);
const DateTime kWindowStart(2024, 5, 1);
const DateTime kAfterWindow(2024, 5, 3, 1, 0, 0, 0, DateTimeKind::Utc);

/// The game's parts the event talks to: the wallet and its saves, the record
/// store, the popup queue with the reward and end views, a home holding the
/// bar, the tutorial stage, and the event with the shipped goal sets on a
/// test schedule. The clock is set by SetNow; a restart makes a new handler
/// that reads the stored record.
class MergeManiaEventHandlerTest : public ::testing::Test {
protected:
    MergeManiaEventHandlerTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
        SetNow(kInsideWindow);
        session = std::make_unique<game::testing::WalletSession>();
        engine::GameObject::Create("Runner").AddComponent<CoroutineRunner>();
        engine::GameObject::Create("Records").AddComponent<GlobalDataSavingManager>();
        engine::GameObject::Create("Queue").AddComponent<QueueHandler>();
        engine::GameObject::Create("Flights").AddComponent<FxItemFactory>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::Canvas>();
        rewards = &CommonRewardViewBuilder::Make(canvas);
        endView = &MergeManiaEventEndView::Template(canvas);
        engine::GameObject& homeObject = engine::GameObject::Create("Home", &canvas);
        homeObject.AddComponent<engine::RectTransform>();
        home = &homeObject.AddComponent<HomePanel>();
        GameplayUIManager* views = GameplayUIManager::Instance();
        views->views.insert(views->views.end(), {rewards, endView, home});
        views->MapViews();
        stage = &TutorialElementHandler::Template(canvas);
        engine::GameObject::Create("TutorialManager").AddComponent<TutorialManager>();
        asset = std::make_shared<MergeManiaEventDataSO>(MergeManiaEventDataSO::Load(
            engine::ContentFolder::Default().Open(MergeManiaEventDataSO::kContentFile),
            engine::ContentFolder::Default()));
        asset->eventActivateData = {true, 1, engine::DayOfWeek::Wednesday, 0.0f, 48.0f};
        // The test wallet's gifts hold flowers: the default set's item goal pays one.
        auto goals = std::make_shared<EventGoalDataSO>(*asset->defaultDataSO);
        goals->eventGoalDatas[3].rewardData = RewardData(std::string("L3_Flower"), 1);
        asset->defaultDataSO = asset->eventGoalDatas[0] = goals;
        Restart();
    }
    ~MergeManiaEventHandlerTest() override {
        session.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    void SetNow(DateTime utc) {
        CustomTime::startTime = utc;
        CustomTime::SetTickTime();
    }
    /// A new start of the game: the event reads its record anew.
    void Restart() {
        if (handler != nullptr) engine::DestroyImmediate(handler->gameObject());
        handler = &engine::GameObject::Create("FeatureManagers").AddComponent<MergeManiaEventHandler>();
        handler->_eventDataSO = asset;
    }
    /// A bar on the home, shown, as the scene builder puts it there.
    MergeManiaEventBarView& AddBar() {
        bar = &MergeManiaEventBarView::Template(home->gameObject(), {});
        home->mergeManiaEventBarView = bar;
        return *bar;
    }
    void Save(const MergeManiaEventProgressData& record) {
        GlobalDataSavingManager::Instance()->SaveMergeManiaEventProgressData(record);
    }
    /// A run of the shipped default set, started this week, as a save holds it.
    MergeManiaEventProgressData Started(int actual, int pending, int index = 0) {
        MergeManiaEventProgressData record;
        record.eventStartTime = kWindowStart;
        record.eventDataId = "MergeManiaWeekly";
        record.isEventStart = true;
        record.currentRewardIndex = record.lastClaimRewardIndex = index;
        record.actualProgress = actual;
        record.remainToAddProgress = pending;
        return record;
    }
    std::optional<MergeManiaEventProgressData> Stored() {
        return GlobalDataSavingManager::Instance()->GetMergeManiaEventProgressData();
    }
    void Merge() { handler->IncreaseRemainingProgress({}, EventGoalType::MergeItem, 2); }
    void Advance(double seconds) { session->engine.Advance(seconds); }
    int Amount(const char* id) { return session->wallet->GetRewardValue(id); }
    void Dim(bool on) { stage->tutorialBackGroundImage.Get()->gameObject().SetActive(on); }

    game::testing::ShippedContent content;
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device = std::make_shared<engine::FakeClock>(kInsideWindow);
    std::unique_ptr<game::testing::WalletSession> session;
    std::shared_ptr<MergeManiaEventDataSO> asset;
    CommonRewardView* rewards = nullptr;
    MergeManiaEventEndView* endView = nullptr;
    HomePanel* home = nullptr;
    MergeManiaEventBarView* bar = nullptr;
    TutorialElementHandler* stage = nullptr;
    MergeManiaEventHandler* handler = nullptr;
};

TEST_F(MergeManiaEventHandlerTest, MergesCountTwoEachOnlyWhileAStartedRunIsOpen) {
    // Switched off: nothing is read or written, merges add nothing.
    asset->eventActivateData.isEnable = false;
    handler->Init(1);
    Merge();
    EXPECT_FALSE(Stored());
    // On, but the player is below the unlock level: still nothing stored.
    asset->eventActivateData.isEnable = true;
    asset->eventActivateData.unlockLevel = 2;
    handler->Init(1);
    Merge();
    EXPECT_FALSE(Stored());
    // At the unlock level inside the window the run starts with the default set.
    asset->eventActivateData.unlockLevel = 1;
    handler->Init(1);
    ASSERT_TRUE(Stored());
    EXPECT_TRUE(Stored()->isEventStart);
    EXPECT_EQ(Stored()->eventDataId, "MergeManiaWeekly");
    EXPECT_EQ(Stored()->eventStartTime, kWindowStart);
    Merge();
    Merge();
    EXPECT_EQ(Stored()->remainToAddProgress, 4);
    // Past the window's end the merges stop counting.
    SetNow(kAfterWindow);
    Merge();
    EXPECT_EQ(Stored()->remainToAddProgress, 4);
}

TEST_F(MergeManiaEventHandlerTest, PendingPointsFillTheGoalFirstAndCarryTheRestAfterTheBarAnimation) {
    Save(Started(6, 7));  // goal 10
    AddBar();
    handler->Init(1);
    ASSERT_TRUE(bar->gameObject().activeSelf());
    EXPECT_EQ(bar->_progressText.Get()->text(), "6/10");
    handler->WaitAndAddProgress(true);
    Advance(0.2);
    // Only the rest of the goal moved: it completes exactly at 10, the next one begins.
    EXPECT_EQ(Stored()->currentRewardIndex, 1);
    EXPECT_EQ(Stored()->actualProgress, 0);
    EXPECT_EQ(Stored()->remainToAddProgress, 3);
    EXPECT_TRUE(bar->_isAnimationRunning);
    EXPECT_EQ(bar->_rewardCountText.Get()->text(), "x50");
    Advance(0.25);
    EXPECT_EQ(Stored()->remainToAddProgress, 3);  // the rest waits for the bar's count
    Advance(2.5);
    EXPECT_EQ(bar->_rewardCountText.Get()->text(), "x25");
    EXPECT_EQ(Stored()->actualProgress, 3);
    EXPECT_EQ(Stored()->remainToAddProgress, 0);
    EXPECT_EQ(bar->_progressText.Get()->text(), "3/20");
}

TEST_F(MergeManiaEventHandlerTest, AHomeHiddenMidFillLetsTheChainGoOnWithoutTheBar) {
    Save(Started(6, 17));  // goal 10 fills, then 13 into the 20
    AddBar();
    handler->Init(1);
    const int coins = Amount("Coin");
    handler->WaitAndAddProgress(true);
    Advance(0.2);
    ASSERT_TRUE(bar->_isAnimationRunning);
    home->gameObject().SetActive(false);  // the player taps Play while the bar counts
    EXPECT_FALSE(bar->_isAnimationRunning);
    Advance(1.0);
    EXPECT_EQ(Stored()->currentRewardIndex, 1);
    EXPECT_EQ(Stored()->actualProgress, 13);
    EXPECT_EQ(Stored()->remainToAddProgress, 0);
    EXPECT_EQ(Amount("Coin"), coins + 50);
    home->gameObject().SetActive(true);
    EXPECT_FALSE(bar->_isAnimationRunning);  // a tap opens the play view again
}

TEST_F(MergeManiaEventHandlerTest, ATutorialOnScreenLetsMergesCountButHoldsTheChain) {
    handler->Init(1);
    Dim(true);
    Merge();
    EXPECT_EQ(Stored()->remainToAddProgress, 2);
    handler->WaitAndAddProgress(true);
    handler->WaitAndAddProgress(true);  // one wait at a time
    Advance(2.0);
    EXPECT_EQ(Stored()->remainToAddProgress, 2);
    EXPECT_TRUE(handler->IsWaiting());
    Dim(false);
    Advance(0.05);
    Dim(true);  // back within the calm tenth of a second: the wait starts over
    Advance(1.0);
    EXPECT_EQ(Stored()->remainToAddProgress, 2);
    Dim(false);
    Advance(0.5);
    EXPECT_EQ(Stored()->remainToAddProgress, 0);
    EXPECT_EQ(Stored()->actualProgress, 2);
    EXPECT_FALSE(handler->IsWaiting());
}

TEST_F(MergeManiaEventHandlerTest, CompletedGoalsArePaidTogetherOnceAndARestartPaysNothingMore) {
    Save(Started(0, 35));  // goals 10 and 20, then 5 into the 30
    handler->Init(1);
    const int coins = Amount("Coin"), energy = Amount("Energy");
    handler->WaitAndAddProgress(true);
    Advance(1.0);  // no bar on screen: the chain goes straight on
    EXPECT_EQ(Stored()->currentRewardIndex, 2);
    EXPECT_EQ(Stored()->actualProgress, 5);
    EXPECT_EQ(Stored()->lastClaimRewardIndex, 2);
    EXPECT_EQ(Amount("Coin"), coins + 50);
    EXPECT_EQ(Amount("Energy"), energy + 25);
    ASSERT_TRUE(rewards->IsActive());
    EXPECT_EQ(rewards->ShownSlotCount(), 2);  // one "Rewards" view for both goals
    EXPECT_EQ(rewards->_titleText.Get()->text(), "Rewards");

    // A kill after that frame: the next start finds both goals paid.
    Restart();
    handler->Init(1);
    handler->WaitAndAddProgress(true);
    Advance(1.0);
    handler->ClaimReward();
    EXPECT_EQ(Amount("Coin"), coins + 50);
    EXPECT_EQ(Amount("Energy"), energy + 25);
    EXPECT_EQ(Stored()->lastClaimRewardIndex, 2);
}

TEST_F(MergeManiaEventHandlerTest, ASavedRecordFromAnotherContentIsReadSafely) {
    struct Case {
        const char* what;
        MergeManiaEventProgressData saved;
        int index, actual, pending;  // after the chain
    } cases[] = {
        // The quick set's id finds the quick set: 6 points finish its first goal.
        {"a set of its own",
         [&] {
             auto r = Started(0, 6);
             r.eventDataId = "MergeManiaQuick";
             return r;
         }(),
         1, 0, 0},
        // An id the content no longer has plays the default set.
        {"a set gone",
         [&] {
             auto r = Started(0, 6);
             r.eventDataId = "Gone";
             return r;
         }(),
         0, 6, 0},
        // Progress above the goal completes it at the next step; the surplus stays pending.
        {"an over-full goal", Started(13, 0), 1, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save(c.saved);
        Restart();
        handler->Init(1);
        handler->WaitAndAddProgress(true);
        Advance(1.0);
        EXPECT_EQ(Stored()->currentRewardIndex, c.index);
        EXPECT_EQ(Stored()->actualProgress, c.actual);
        EXPECT_EQ(Stored()->remainToAddProgress, c.pending);
        EXPECT_EQ(Stored()->lastClaimRewardIndex, c.index);
    }
}

TEST_F(MergeManiaEventHandlerTest, TheEndViewSaysWhetherEveryGoalWasReachedAndRenewsOnlyAfterTheWindow) {
    // Every goal of the default set (240 points) reached inside the window.
    Save(Started(0, 240));
    handler->Init(1);
    handler->WaitAndAddProgress(true);
    Advance(2.0);
    EXPECT_TRUE(Stored()->isEventComplete);
    EXPECT_EQ(Stored()->lastClaimRewardIndex, 6);
    rewards->HideView();  // the player collects; the end view is next in the queue
    Advance(1.0);
    ASSERT_TRUE(endView->IsActive());
    EXPECT_EQ(endView->_descriptionText.Get()->text(), MergeManiaEventEndView::kCompleteText);
    EXPECT_TRUE(Stored()->isEventEnd);
    // Closed while the window is still open: the ended run stays as it is.
    const MergeManiaEventProgressData ended = *Stored();
    endView->OnCloseClick();
    Advance(1.0);
    EXPECT_EQ(*Stored(), ended);
    Merge();
    EXPECT_EQ(*Stored(), ended);

    // A run still open when its window closed: "Oh!", shown once, then the next week's record.
    Save(Started(4, 0));
    SetNow(kAfterWindow);
    Restart();
    handler->Init(1);
    handler->WaitAndAddProgress(true);
    Advance(1.0);
    ASSERT_TRUE(endView->IsActive());
    EXPECT_EQ(endView->_descriptionText.Get()->text(), MergeManiaEventEndView::kMissedText);
    endView->OnCloseClick();
    Advance(1.0);
    EXPECT_FALSE(endView->IsActive());
    EXPECT_FALSE(Stored()->isEventStart);
    EXPECT_FALSE(Stored()->isEventEnd);
    EXPECT_EQ(Stored()->eventStartTime, DateTime(2024, 5, 8));
}

TEST(MergeManiaEventBarViewTest, RewardCountsReadAsTheyShow) {
    struct Case {
        const char* id;
        int quantity;
        const char* text;
    } cases[] = {{"Coin", 50, "x50"},
                 {"L3_Teapot", 1, "x1"},
                 {"InfiniteEnergy", 1800, "30m"},
                 {"InfiniteEnergy", 90, "1m"}};
    for (const Case& c : cases)
        EXPECT_EQ(MergeManiaEventBarView::RewardCountText(RewardData(std::string(c.id), c.quantity)), c.text);
}

}  // namespace
}  // namespace game
