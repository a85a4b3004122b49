/*
 * Shows reward lists in the common reward popup, claims them and checks slots, queue entry,
 * callbacks and wallet. SetView takes the list, a completion callback and a title; the popup opens
 * through the queue, and a claim sends the rewards flying, shrinks the popup away and then runs
 * the callback. The wallet is paid by the caller beforehand, so a claim must leave the balances as
 * they are. Lists that arrive while the popup is shown or collecting are handled differently, and
 * one test covers each case.
 */
#include "game/MainGame/UI/RewardViews/CommonRewardView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/FX/FxItemFactory.h"
#include "game/MainGame/UI/RewardViews/CommonRewardViewBuilder.h"
#include "game/MainGame/UIManagement/QueueHandler.h"
#include "tests/game/MainGame/Reward/Managers/DataManagers/WalletSession.h"

namespace game::testing {
namespace {

class CommonRewardViewTest : public ::testing::Test {
protected:
    CommonRewardViewTest() {
        // The memory store goes in before the session is built, so preferences touched during its
        // construction stay off the disk.
        engine::Prefs::Use(std::make_shared<engine::MemoryPreferenceStore>());
        session = std::make_unique<WalletSession>();
        // The queue and the flight factory must exist before a view is shown or claimed: the popup
        // opens through the first and its rewards fly through the second.
        engine::GameObject::Create("Queue").AddComponent<QueueHandler>();
        engine::GameObject::Create("Flights").AddComponent<FxItemFactory>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        view = &CommonRewardViewBuilder::Make(canvas);
    }
    ~CommonRewardViewTest() override {
        // Members are destroyed after the destructor body, so without this reset the session would
        // outlive the preference store it was built on.
        session.reset();
        engine::Prefs::Use(nullptr);
    }
    static std::vector<RewardData> Rewards(int count) {
        // The ids repeat after five entries and the amounts count up from 1, so Rewards(3) is 1
        // Coin, 2 Gem and 3 Energy.
        const char* ids[] = {"Coin", "Gem", "Energy", "Note", "XP Point"};
        std::vector<RewardData> list;
        for (int i = 0; i < count; ++i)
            list.emplace_back(std::string(ids[i % 5]), i + 1);
        return list;
    }
    void RunFrames(int count) { session->engine.RunFrames(count); }
    /// Game time; half a second lets a claim's flights leave and the popup shrink away.
    void Advance(double seconds) { session->engine.Advance(seconds); }
    // Raises the click event directly, so a claim made at the wrong moment has to be turned down
    // by the view itself.
    void Claim() { view->_tapToClaimButton.Get()->onClick.Invoke(); }
    int Amount(const char* id) { return session->wallet->GetRewardValue(id); }

    std::unique_ptr<WalletSession> session;
    CommonRewardView* view = nullptr;
};

TEST_F(CommonRewardViewTest, ShowsTheListAndAClaimFliesItWithoutPayingAgainThenCompletesOnce) {
    std::vector<RewardData> rewards = {RewardData(std::string("Coin"), 25),
                                       RewardData(std::string("Gem"), 3)};
    session->wallet->AddRewardValue(rewards, false);  // the feature pays first
    // Read after the payment, so a claim that paid again would show as 50 more coins than the
    // session began with instead of 25.
    int coins = Amount("Coin"), gems = Amount("Gem");
    int completed = 0;
    view->SetView(
        rewards, [&] { ++completed; }, true, "Rewards");
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(view->ShownSlotCount(), 2);
    EXPECT_EQ(view->_titleText.Get()->text(), "Rewards");
    EXPECT_EQ(view->_giftboxRewards[1].Get()->rewardCount.Get()->text(), "x3");

    RunFrames(1);
    ASSERT_TRUE(view->IsClaimable());  // no in-animation: it works at once
    Claim();
    Claim();  // a second tap while collecting does nothing more
    Advance(0.5);
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Amount("Coin"), coins);
    EXPECT_EQ(Amount("Gem"), gems);
    // The claim must also free the queue entry, or views queued later would keep waiting behind a
    // closed popup.
    EXPECT_EQ(QueueHandler::Instance()->QueueCount(), 0);
}

TEST_F(CommonRewardViewTest, ALongListCopiesTheFirstSlotAndAShortOneLaterHidesTheRest) {
    view->SetView(Rewards(5), {}, true, "Rewards");
    EXPECT_EQ(view->_giftboxRewards.size(), 5u);
    EXPECT_EQ(view->ShownSlotCount(), 5);
    RunFrames(1);
    Claim();
    Advance(0.5);
    ASSERT_FALSE(view->IsActive());

    view->SetView(Rewards(1), {}, true, "Rewards");
    EXPECT_EQ(view->_giftboxRewards.size(), 5u);  // slots made for the long list stay
    EXPECT_EQ(view->ShownSlotCount(), 1);
}

TEST_F(CommonRewardViewTest, AShorterListGivenWhileShownIsLaidOutAgainAndTheClaimStillCloses) {
    int first = 0, second = 0;
    view->SetView(
        Rewards(4), [&] { ++first; }, true, "Rewards");
    RunFrames(1);
    view->SetView(
        Rewards(1), [&] { ++second; }, true, "Rewards");
    // The second list replaces the first in place: three of the four slots are hidden, and the
    // popup keeps its one queue entry.
    EXPECT_EQ(view->ShownSlotCount(), 1);
    EXPECT_EQ(QueueHandler::Instance()->QueueCount(), 1);  // not queued twice
    Claim();
    Advance(0.5);
    EXPECT_FALSE(view->IsActive());
    // Both callbacks run from the single claim, so the first caller still gets its completion
    // although its list was replaced.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(CommonRewardViewTest, AListGivenWhileCollectingGetsAShowingOfItsOwnBeforeItsCallbackRuns) {
    int first = 0, second = 0;
    view->SetView(
        Rewards(3), [&] { ++first; }, true, "Rewards");
    RunFrames(1);
    Claim();
    // Arrives between the claim and the end of the shrink. The first list is already being
    // collected, so this one cannot join it and has to wait for a second showing.
    view->SetView(
        Rewards(2), [&] { ++second; }, true, "Rewards");
    Advance(0.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ASSERT_TRUE(view->IsActive());  // open again with the new list
    EXPECT_EQ(view->ShownSlotCount(), 2);
    Claim();
    Advance(0.5);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(view->IsActive());
}

TEST_F(CommonRewardViewTest, TheClaimWaitsForTheInAnimationAndTheBackKeyLeavesThePopupAlone) {
    engine::Animator& animator = view->gameObject().AddComponent<engine::Animator>();
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimationClip clip;
    // The clip carries the name the view plays, which lets the view find it in the controller and
    // wait for its 0.5 s.
    clip.name = view->_rewardInAnimation;
    clip.length = 0.5f;
    controller->clips.push_back(clip);
    animator.controller = controller;
    view->_rewardAnimation = &animator;

    view->SetView(Rewards(1), {}, true, "Rewards");
    EXPECT_FALSE(view->IsClaimable());
    EXPECT_FALSE(view->_tapToContinueGO.Get()->activeSelf());
    Claim();  // too early: nothing
    // 0.4 s is still inside the 0.5 s clip; the later 0.15 s brings the total to 0.55 s, just past
    // its end.
    Advance(0.4);
    EXPECT_FALSE(view->IsClaimable());
    EXPECT_TRUE(view->IsActive());
    Advance(0.15);
    EXPECT_TRUE(view->IsClaimable());
    EXPECT_TRUE(view->_tapToContinueGO.Get()->activeSelf());
    EXPECT_EQ(dynamic_cast<IStackElement*>(view), nullptr);  // never on the back stack
}

}  // namespace
}  // namespace game::testing
