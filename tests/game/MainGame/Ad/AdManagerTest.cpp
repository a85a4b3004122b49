/*
 * Plays rewarded-ad requests through AdManager over a simulated network and checks which of a
 * request's three answers runs, when it runs, and what the task bus and analytics hear of it. A
 * typical test builds an AdRig, advances the clock until the units have filled, calls
 * ShowRewardedAd and then drives the ad to its close. The answers land in the fixture's counters.
 * The rig's manager starts on the next frame, so time must pass before a request, and Listen must
 * come before the answer it is to hear.
 */
#include "game/MainGame/Ad/AdManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/StaticResets.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/UI/Loading/BufferingScreen.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/game/MainGame/Ad/AdRig.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

engine::SimulatedAdNetworkSettings Revenues(double r1, double r2, double i1, double i2) {
    engine::SimulatedAdNetworkSettings settings;
    settings.units["r1"].revenue = r1;
    settings.units["r2"].revenue = r2;
    settings.units["i1"].revenue = i1;
    settings.units["i2"].revenue = i2;
    return settings;
}

/// A request whose answers are counted, and the WatchAds heard on the bus.
class AdManagerTest : public EngineWorldTest {
protected:
    ~AdManagerTest() override { engine::StaticResets::RunAll(); }

    // Each answer has its own counter, so a test can show that one ran and the other two did not.
    // The actions hold the fixture's address and must not run after it is gone.
    RewardAdData Request() {
        RewardAdData request;
        request.location = "Here";
        request.adCompletedAction = [this] { ++completed; };
        request.adFailedAction = [this] { ++failed; };
        request.adClosedAction = [this] { ++closed; };
        return request;
    }
    void Listen() {
        bus.RegisterAction(TaskID::WatchAds, this,
                           [this](const BaseTaskTriggerData& data) { watchAds += data.value; });
    }
    bool Sent(const std::string& event) const {
        std::vector<std::string> names = analytics.EventNames();
        return std::find(names.begin(), names.end(), event) != names.end();
    }

    AnalyticsRecorder analytics;
    TaskEngine& bus = Spawn<TaskEngine>("Bus");
    int completed = 0, failed = 0, closed = 0, watchAds = 0;
};

TEST_F(AdManagerTest, WithNothingLoadedTheRequestFailsInsideTheCallAndTheBufferingGoesFiveSecondsLater) {
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    BufferingScreen& buffering = BufferingScreen::Template(canvas);
    engine::GameObject& registry = engine::GameObject::Create("Registry");
    // Held inactive until the views are set, so that whatever the manager does on activation
    // already finds the buffering screen in its list.
    registry.SetActive(false);
    registry.AddComponent<GameplayUIManager>().views = {&buffering};
    registry.SetActive(true);
    engine::SimulatedAdNetworkSettings none;
    none.defaults.fillRate = 0;
    testing::AdRig rig(none);
    RunFrames(3);
    Listen();
    buffering.ShowView();

    AdManager::ShowRewardedAd(Request(), "BubbleOpen");
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(completed + closed, 0);
    EXPECT_EQ(watchAds, 0);  // nothing was watched
    EXPECT_TRUE(Sent("Rewarded_Ad_Requested"));
    // 4.9 s and then 5.1 s in all bracket the five-second delay from both sides.
    Advance(4.9);
    EXPECT_TRUE(buffering.gameObject().activeSelf());
    Advance(0.2);
    EXPECT_FALSE(buffering.gameObject().activeSelf());
}

TEST_F(AdManagerTest, AWatchedAdPaysATenthOfASecondAfterItsCloseWithWatchAdsAndItsEvent) {
    testing::AdRig rig;
    rig.network->holdUntilClosed = true;
    Advance(1.0);
    ASSERT_TRUE(rig.manager->IsRewardVideoAvailable());
    Listen();
    AdManager::ShowRewardedAd(Request(), "BubbleOpen");
    ASSERT_TRUE(rig.network->Current().has_value());
    Advance(5.2);
    EXPECT_EQ(completed, 0);  // rewarded, but still on screen
    rig.network->Close();
    // One frame passes the close on but is shorter than the tenth of a second, so nothing is paid
    // yet; the next 0.15 s goes past it.
    RunFrames(1);
    EXPECT_EQ(completed, 0);
    Advance(0.15);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(watchAds, 1);
    EXPECT_EQ(failed + closed, 0);
    ASSERT_FALSE(analytics.Events().empty());
    bool logged = false;
    // The name is tested first, so an event sent without a parameter list is dismissed before its
    // parameters are looked at.
    for (const engine::json::Value& event : analytics.Events())
        logged = logged || (event["event"] == "Rewarded_Ad_Completed" &&
                            event["parameters"].value("Placement", "") == "BubbleOpen");
    EXPECT_TRUE(logged);
}

TEST_F(AdManagerTest, TheBestPayingUnitIsShownAndAnEarlyCloseRunsOnlyTheClosedAction) {
    testing::AdRig rig(Revenues(0.01, 0.03, 0.0, 0.0));
    rig.network->holdUntilClosed = true;
    Advance(1.0);
    Listen();
    AdManager::ShowRewardedAd(Request(), "EnergyPurchase");
    ASSERT_TRUE(rig.network->Current().has_value());
    EXPECT_EQ(rig.network->Current()->info.adUnitId, "r2");
    const int r1Loads = rig.network->LoadCount("r1"), r2Loads = rig.network->LoadCount("r2");
    Advance(2.0);
    rig.network->Close();  // before the reward
    Advance(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(completed + failed + watchAds, 0);
    Advance(2.4);  // 2.9 s after the close
    EXPECT_EQ(rig.network->LoadCount("r2"), r2Loads);
    // 3.1 s after the close: with the check at 2.9 s this places the reload at about three
    // seconds.
    Advance(0.2);
    EXPECT_EQ(rig.network->LoadCount("r2"), r2Loads + 1);  // only the closed unit is asked for again
    EXPECT_EQ(rig.network->LoadCount("r1"), r1Loads);
    Advance(1.0);
    EXPECT_EQ(closed, 1);  // once
}

TEST_F(AdManagerTest, AnAdThatCannotBeDisplayedRunsTheClosedActionAndReportsIt) {
    testing::AdRig rig;
    Advance(1.0);
    rig.network->ScriptNext(engine::SimulatedAdOutcome::DisplayFailure);
    AdManager::ShowRewardedAd(Request(), "TimerSpecial");
    EXPECT_EQ(closed, 0);  // never inside the call
    RunFrames(2);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(completed + failed, 0);
    EXPECT_TRUE(Sent("Rewarded_Ad_Failed_To_Load"));
}

TEST_F(AdManagerTest, AnInterstitialPayingMoreIsShownAndOneNotReadyFallsBack) {
    struct Case {
        const char* name;
        // Paid by r1 and i1; r2 and i2 are set to 0, so the choice lies between these two.
        double rewarded, interstitial;
        bool interstitialReady, rewardedReady;
        const char* shown;  // unit on screen, "" for none
        int failedAtOnce;
    } cases[] = {
        {"interstitial pays more", 0.02, 0.05, true, true, "i1", 0},
        {"equal revenues", 0.05, 0.05, true, true, "r1", 0},
        {"chosen interstitial gone, rewarded ready", 0.02, 0.05, false, true, "r1", 0},
        {"chosen interstitial gone, nothing ready", 0.02, 0.05, false, false, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lasts through all the cases, so the counts start again for each.
        completed = failed = closed = 0;
        testing::AdRig rig(Revenues(c.rewarded, 0, c.interstitial, 0));
        rig.network->holdUntilClosed = true;
        Advance(1.0);
        // The interstitial is chosen only when it pays strictly more: at 0.05 against 0.05 the
        // rewarded ad wins.
        ASSERT_EQ(rig.provider->GetHighestCMPAdType(),
                  c.interstitial > c.rewarded ? AdType::InterstitialAd : AdType::RewardedAd);
        // The network lost the ad after the provider heard it load: the choice does not know yet.
        if (!c.interstitialReady) {
            rig.network->ScriptNext(engine::SimulatedAdOutcome::DisplayFailure);
            // Shown on the network directly, past AdManager, so the spent ad adds nothing to the
            // counters.
            rig.network->ShowAd(engine::AdFormat::Interstitial, "i1");
        }
        if (!c.rewardedReady) {
            rig.network->ScriptNext(engine::SimulatedAdOutcome::DisplayFailure);
            // Only r1 is spent. r2 was loaded too, at revenue 0, yet the last case expects a
            // failure at once: the fallback does not go on to a second rewarded unit.
            rig.network->ShowAd(engine::AdFormat::Rewarded, "r1");
        }
        AdManager::ShowRewardedAd(Request(), "ShopButtonMap");
        EXPECT_EQ(failed, c.failedAtOnce);
        EXPECT_EQ(completed, 0);
        const std::string shown = rig.network->Current() ? rig.network->Current()->info.adUnitId : "";
        EXPECT_EQ(shown, c.shown);
        if (shown.empty()) continue;
        Advance(5.2);
        rig.network->Close();
        Advance(0.2);
        EXPECT_EQ(completed, 1);
        // Recorded events build up over the cases; i1 is shown in one case alone, so the event
        // found here is that case's own.
        if (shown == "i1") {
            EXPECT_TRUE(Sent("Interstitial_Ad_Completed"));
        }
    }
}

TEST_F(AdManagerTest, AdsSwitchedOffReleaseTheLoadingAtOnceAndOfferNothing) {
    testing::AdRig rig({}, true, false);
    RunFrames(1);
    EXPECT_TRUE(rig.loader->loaded);
    Advance(2.0);
    EXPECT_FALSE(rig.manager->IsRewardVideoAvailable());
    // LoadCount rises when a load is asked for, not when it fills, so 0 means no request was made.
    EXPECT_EQ(rig.network->LoadCount("r1"), 0);
    AdManager::ShowRewardedAd(Request(), "BubbleOpen");
    EXPECT_EQ(failed, 1);
}

TEST_F(AdManagerTest, WithoutAManagerARequestFailsAtOnce) {
    // No rig is built, so the static call has no manager to hand the request to and answers it
    // before returning.
    AdManager::ShowRewardedAd(Request(), "BubbleOpen");
    EXPECT_EQ(failed, 1);
    RewardAdData bare;  // no actions at all: nothing to run, nothing thrown
    AdManager::ShowRewardedAd(bare, "BubbleOpen");
}

}  // namespace
}  // namespace game
