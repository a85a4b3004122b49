/*
 * Runs the ad provider over a simulated network, without requests going through AdManager: the
 * consent flow, the waits between load retries, the choice of the best unit, load listeners,
 * discarded ads and the checks on its content. Most tests build an AdRig, script the network's
 * fill rates or outcomes and advance the clock to just before or after the moment of interest. The
 * saved consent answer lives in the preferences and outlasts a rig, which lets a second rig stand
 * for the next start of the game.
 */
#include "game/MainGame/Ad/MediationAd.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/Prefs.h"
#include "tests/game/MainGame/Ad/AdRig.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class MediationAdTest : public EngineWorldTest {
protected:
    ~MediationAdTest() override { engine::StaticResets::RunAll(); }
};

TEST_F(MediationAdTest, AFreshInstallIsAskedForConsentOnceAndOnlyItsAnswerReachesTheNetwork) {
    engine::Prefs::DeleteKey(MediationAd::CMP_PREFS_KEY);
    {
        // The false keeps the rig from saving a consent of its own, which would leave no question
        // to ask.
        testing::AdRig rig({}, false);
        EXPECT_FALSE(MediationAd::IsCMPDone());  // absent: not asked yet
        RunFrames(1);
        EXPECT_FALSE(rig.network->HasUserConsent());  // nobody consented before being asked
        EXPECT_FALSE(rig.loader->loaded);
        RunFrames(5);
        EXPECT_TRUE(rig.loader->loaded);
        EXPECT_TRUE(MediationAd::IsCMPDone());
        EXPECT_TRUE(rig.network->HasUserConsent());
    }
    testing::AdRig next({}, false);  // the next start: answered, so no flow and consent from the start
    RunFrames(1);
    EXPECT_TRUE(next.network->HasUserConsent());
    RunFrames(5);
    EXPECT_TRUE(next.loader->loaded);
}

TEST_F(MediationAdTest, AFailingConsentFlowStillReleasesTheLoadingAndAsksAgainNextStart) {
    engine::SimulatedAdNetworkSettings failing;
    failing.consentFlowFails = true;
    engine::Prefs::DeleteKey(MediationAd::CMP_PREFS_KEY);
    testing::AdRig rig(failing, false);
    RunFrames(6);
    EXPECT_TRUE(rig.loader->loaded);
    // The key has to be absent, not merely false, since its absence is what marks the question as
    // not asked yet.
    EXPECT_FALSE(engine::Prefs::HasKey(MediationAd::CMP_PREFS_KEY));
    EXPECT_FALSE(rig.network->HasUserConsent());
    Advance(1.0);
    EXPECT_TRUE(rig.provider->IsRewardedVideoAvailable());  // ads without consent
}

TEST_F(MediationAdTest, LoadFailuresRetryAfterADoublingWaitUpToAMinute) {
    engine::SimulatedAdNetworkSettings settings;
    // Only the rewarded units fail. The interstitials fill, which shows at the end that each
    // format keeps its own wait.
    settings.units["r1"].fillRate = 0;
    settings.units["r2"].fillRate = 0;
    testing::AdRig rig(settings);
    RunFrames(3);
    ASSERT_EQ(rig.network->LoadCount("r1"), 1);
    // Each failure answers 0.5 s after its load; the retries wait 1, 2, then 4 s.
    struct Step {
        // Seconds since the step before. The first load fails at 0.5 s and is retried 1 s later,
        // at 1.5: one load at 1.3 s, two at 1.6. The second fails at 2.0 and is retried at 4.0,
        // between the checks at 3.8 and 4.1; the third fails at 4.5 and is retried at 8.5, between
        // 8.3 and 8.6.
        double after;
        int loads;
    } steps[] = {{1.3, 1}, {0.3, 2}, {2.2, 2}, {0.3, 3}, {4.2, 3}, {0.3, 4}};
    for (const Step& step : steps) {
        Advance(step.after);
        EXPECT_EQ(rig.network->LoadCount("r1"), step.loads);
        EXPECT_EQ(rig.network->LoadCount("r2"), step.loads);  // one retry pass asks for both
    }
    // Holds the wait for the next failure: it has doubled three times from 1, and the fourth load
    // has not answered yet.
    EXPECT_DOUBLE_EQ(rig.provider->RetrySeconds(engine::AdFormat::Rewarded), 8.0);
    // Each step outlasts the longest wait and the half-second answer, so the wait goes on to 16
    // and 32 and then stays at its limit.
    for (int i = 0; i < 10; ++i)
        Advance(70.0);
    EXPECT_DOUBLE_EQ(rig.provider->RetrySeconds(engine::AdFormat::Rewarded), MediationAd::kLastRetrySeconds);
    EXPECT_DOUBLE_EQ(rig.provider->RetrySeconds(engine::AdFormat::Interstitial),
                     MediationAd::kFirstRetrySeconds);
}

TEST_F(MediationAdTest, ALoadAfterFailuresBringsTheWaitBackToASecond) {
    engine::SimulatedAdNetworkSettings settings;
    settings.defaults.fillRate = 0.5;  // the first load of each unit fails, the second fills
    testing::AdRig rig(settings);
    RunFrames(3);
    Advance(0.7);
    EXPECT_DOUBLE_EQ(rig.provider->RetrySeconds(engine::AdFormat::Rewarded), 2.0);
    EXPECT_FALSE(rig.provider->IsRewardedVideoAvailable());
    // 2.2 s in all: the retry went out at 1.5 and filled at 2.0.
    Advance(1.5);
    EXPECT_TRUE(rig.provider->IsRewardedVideoAvailable());
    EXPECT_DOUBLE_EQ(rig.provider->RetrySeconds(engine::AdFormat::Rewarded), 1.0);
}

TEST_F(MediationAdTest, ALoadedUnitReportingNothingIsStillOffered) {
    struct Case {
        const char* name;
        double r1, r2;
        bool r1Fills;
        const char* best;
    } cases[] = {
        {"only the second loaded, revenue 0", 0.05, 0.0, false, "r2"},
        {"both at 0: the first configured", 0.0, 0.0, true, "r1"},
        {"the higher wins", 0.01, 0.03, true, "r2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SimulatedAdNetworkSettings settings;
        settings.units["r1"].revenue = c.r1;
        settings.units["r1"].fillRate = c.r1Fills ? 1.0 : 0.0;
        settings.units["r2"].revenue = c.r2;
        testing::AdRig rig(settings);
        // Past the first answers at 0.5 s, but before a failed r1 would be asked for again at 1.5
        // s.
        Advance(0.9);
        // In the first case r1's 0.05 must not count, as it never loaded, and r2's revenue of 0
        // must not be taken for having no ad.
        EXPECT_EQ(rig.provider->GetHighestCPMRewardedId(), c.best);
        EXPECT_TRUE(rig.provider->IsRewardedVideoAvailable());
    }
}

TEST_F(MediationAdTest, AThrowingListenerStopsTheListenersAfterItButNotTheProvider) {
    testing::AdRig rig;
    std::vector<std::string> heard;
    int first = 0, third = 0;
    // The address only identifies the listener's owner. The second registration under &first is
    // ignored, so "again" is never heard.
    rig.provider->RegisterOnAdLoad(AdType::RewardedAd, &first, [&] { heard.push_back("first"); });
    rig.provider->RegisterOnAdLoad(AdType::RewardedAd, &first,
                                   [&] { heard.push_back("again"); });  // kept once
    rig.provider->RegisterOnAdLoad(AdType::RewardedAd, &heard, [] { throw std::runtime_error("listener"); });
    rig.provider->RegisterOnAdLoad(AdType::RewardedAd, &third, [&] { heard.push_back("third"); });
    Advance(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));  // both units loaded
    EXPECT_TRUE(rig.provider->IsRewardedVideoAvailable());
    rig.provider->DeregisterOnAdLoad(AdType::RewardedAd, &heard);
    heard.clear();
    // Called directly: one round without a load, now that the throwing listener is gone and no
    // longer ends it before "third".
    rig.provider->OnAdLoad(AdType::RewardedAd);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
}

TEST_F(MediationAdTest, AClosedAdDropsTheReadyAdsOfItsDiscardList) {
    engine::SimulatedAdNetworkSettings settings;
    settings.units["r1"].revenue = 0.03;
    settings.units["r2"].revenue = 0.01;
    testing::AdRig rig(settings);
    // r1 pays more and is the one shown; r2 is ready beside it and is dropped by the close.
    rig.provider->destoryRewardedVideoIds = {"r2"};
    Advance(1.0);
    rig.network->ScriptNext(engine::SimulatedAdOutcome::CloseEarly);
    rig.provider->ShowRewardedVideo([](bool) {}, "Test");
    Advance(1.2);
    EXPECT_EQ(MediationAd::revenuMapping().count("r1"), 0u);
    EXPECT_EQ(MediationAd::revenuMapping().count("r2"), 0u);
    EXPECT_FALSE(rig.provider->IsRewardedVideoAvailable());
    Advance(3.5);  // both are loaded again
    EXPECT_TRUE(rig.provider->IsRewardedVideoAvailable());
}

TEST_F(MediationAdTest, ContentWithoutUnitsIsRefusedNamingTheField) {
    MediationAd& ads = Spawn<MediationAd>();
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"rewardedVideoIds":[],"interstitialIds":["i"]})", "rewardedVideoIds"},
        {R"({"rewardedVideoIds":["r"],"interstitialIds":[]})", "interstitialIds"},
        {R"({"rewardedVideoIds":["r"],"interstitialIds":["i"],"simulatedRevenues":{"r":-1}})",
         "simulatedRevenues.r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            // A refusal throws, so the next line is reached only when bad content gets through;
            // another kind of exception fails the test as well.
            ads.LoadContent(engine::ContentFile::FromText("Ad/MediationAd", c.text));
            ADD_FAILURE() << "accepted";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
