/*
 * Plays ad requests through on simulated time and compares the events the network raises, written
 * down as short lines in the order heard. An ad is loaded, becomes ready, is shown, may pay a
 * reward and is then hidden; scripted outcomes, fill rates and holding change where that path
 * ends. The later tests cover start-up, the consent flow and reading settings. Requests answer
 * after frames or time have passed, so a test must advance before it looks for their events.
 */
#include "engine/services/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/EngineWorld.h"

namespace engine {
namespace {

/// Every event the network raised, as one line each, in order.
class SimulatedAdNetworkTest : public EngineWorldTest {
protected:
    // Keeps the subscriptions in the fixture, so they last for the whole test. The revenue is cut
    // to four characters: std::to_string gives 0.010000, which becomes "0.01".
    void Listen(SimulatedAdNetwork& net) {
        keep.push_back(net.onAdLoaded.Add([this](AdFormat, AdInfo info) {
            heard.push_back("loaded " + info.adUnitId + " " + std::to_string(info.revenue).substr(0, 4));
        }));
        keep.push_back(net.onAdLoadFailed.Add(
            [this](AdFormat, std::string unit, AdErrorInfo) { heard.push_back("load failed " + unit); }));
        keep.push_back(net.onAdDisplayFailed.Add([this](AdFormat, AdErrorInfo, AdInfo info) {
            heard.push_back("display failed " + info.adUnitId);
        }));
        keep.push_back(net.onAdDisplayed.Add(
            [this](AdFormat, AdInfo info) { heard.push_back("displayed " + info.adUnitId); }));
        keep.push_back(
            net.onAdReceivedReward.Add([this](AdInfo info) { heard.push_back("reward " + info.adUnitId); }));
        keep.push_back(net.onAdHidden.Add(
            [this](AdFormat, AdInfo info) { heard.push_back("hidden " + info.adUnitId); }));
    }
    // Hands the lines over and leaves the list empty, so a comparison covers just the events since
    // the last Take.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::vector<Subscription> keep;
};

TEST_F(SimulatedAdNetworkTest, ADefaultNetworkFillsAfterHalfASecondAndPaysAfterFiveSecondsOnScreen) {
    SimulatedAdNetwork net;
    Listen(net);
    net.LoadAd(AdFormat::Rewarded, "r1");
    // 0.4 s is short of the half second a load takes; the next step brings it to 0.6 s.
    Advance(0.4);
    EXPECT_FALSE(net.IsAdReady(AdFormat::Rewarded, "r1"));
    Advance(0.2);
    EXPECT_TRUE(net.IsAdReady(AdFormat::Rewarded, "r1"));
    EXPECT_EQ(Take(), (std::vector<std::string>{"loaded r1 0.01"}));

    net.ShowAd(AdFormat::Rewarded, "r1");
    EXPECT_TRUE(heard.empty());  // never inside the call
    // Showing uses up the loaded ad at once, before a frame has run.
    EXPECT_FALSE(net.IsAdReady(AdFormat::Rewarded, "r1"));
    // 4.9 s is just short of the five seconds on screen. The next 0.2 s crosses them and pays the
    // reward, and the ad hides within the second after that.
    Advance(4.9);
    EXPECT_EQ(Take(), (std::vector<std::string>{"displayed r1"}));
    EXPECT_GT(net.SecondsToReward(), 0);
    Advance(0.2);
    EXPECT_EQ(Take(), (std::vector<std::string>{"reward r1"}));
    Advance(1.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"hidden r1"}));
    EXPECT_FALSE(net.Current().has_value());
}

TEST_F(SimulatedAdNetworkTest, ScriptedOutcomesAndKnobsEndTheRequestTheirWay) {
    SimulatedAdNetworkSettings settings;
    // A rate of 0.5 is not drawn at random here: four requests give fail, fill, fail, fill, so the
    // order can be compared exactly.
    settings.units["half"].fillRate = 0.5;
    SimulatedAdNetwork net(settings);
    Listen(net);

    // The scripted outcome goes to the next request, which is r1. The requests for "half" follow
    // their own rate.
    net.ScriptNext(SimulatedAdOutcome::NoFill);
    net.LoadAd(AdFormat::Rewarded, "r1");
    for (int i = 0; i < 4; ++i)
        net.LoadAd(AdFormat::Rewarded, "half");
    Advance(1.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"load failed r1", "load failed half", "loaded half 0.01",
                                                "load failed half", "loaded half 0.01"}));

    // This outcome is waiting when a show comes, and the ad loaded above fails to appear. No
    // "displayed" line precedes the failure.
    net.ScriptNext(SimulatedAdOutcome::DisplayFailure);
    net.ShowAd(AdFormat::Rewarded, "half");
    Advance(0.1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"display failed half"}));

    // The NoFill was used up by the first request, so r1 loads this time. Take then discards its
    // "loaded" line.
    net.LoadAd(AdFormat::Rewarded, "r1");
    Advance(1.0);
    Take();
    net.ScriptNext(SimulatedAdOutcome::CloseEarly);
    net.ShowAd(AdFormat::Rewarded, "r1");
    // Six seconds would be enough for the reward of an ad watched normally, so its absence comes
    // from the early close.
    Advance(6.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"displayed r1", "hidden r1"}));  // no reward

    // Showing a unit with no ad is reported through the display failure event.
    net.ShowAd(AdFormat::Rewarded, "nothing-loaded");
    Advance(0.1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"display failed nothing-loaded"}));
}

TEST_F(SimulatedAdNetworkTest, AHeldAdWaitsForThePlayersCloseAndAnEarlyCloseEarnsNothing) {
    SimulatedAdNetwork net;
    net.holdUntilClosed = true;
    Listen(net);
    net.LoadAd(AdFormat::Rewarded, "r1");
    Advance(1.0);
    net.ShowAd(AdFormat::Rewarded, "r1");
    Advance(2.0);
    // Closed after about 2 of the 5 seconds. The further 6 seconds show that no reward arrives
    // late.
    net.Close();
    Advance(6.0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"loaded r1 0.01", "displayed r1", "hidden r1"}));

    net.LoadAd(AdFormat::Rewarded, "r1");
    Advance(1.0);
    net.ShowAd(AdFormat::Rewarded, "r1");
    // Far beyond the five seconds: the reward is paid on time, but the ad stays up until Close.
    Advance(20.0);
    ASSERT_TRUE(net.Current().has_value());  // held on screen after its reward
    net.Close();
    // Nothing is advanced between Close and this check, so the "hidden" line must be raised inside
    // the call.
    EXPECT_EQ(Take(), (std::vector<std::string>{"loaded r1 0.01", "displayed r1", "reward r1", "hidden r1"}));
}

TEST_F(SimulatedAdNetworkTest, InitialisationAndTheConsentFlowAnswerOnALaterFrame) {
    SimulatedAdNetworkSettings settings;
    settings.consentFlowFails = true;
    SimulatedAdNetwork net(settings);
    int initialised = 0;
    Subscription token = net.onSdkInitialized.Add([&] { ++initialised; });
    net.SetSdkKey("key");
    net.SetHasUserConsent(false);
    net.InitializeSdk();
    std::optional<AdErrorInfo> error;
    bool answered = false;
    net.ShowConsentFlow([&](std::optional<AdErrorInfo> e) {
        answered = true;
        error = e;
    });
    // Checked before a frame has run. The two frames that follow are enough for both the
    // initialisation and the consent answer.
    EXPECT_FALSE(net.IsInitialized());
    RunFrames(2);
    EXPECT_TRUE(net.IsInitialized());
    EXPECT_EQ(initialised, 1);
    EXPECT_TRUE(answered);
    // The flow is set to fail, so its callback still comes but carries an error.
    EXPECT_TRUE(error.has_value());
    EXPECT_EQ(net.SdkKey(), "key");
}

TEST_F(SimulatedAdNetworkTest, TheConsentScreenWaitsForThePlayersAnswerAndKeepsIt) {
    SimulatedAdNetworkSettings settings;
    settings.consentScreen = true;
    SimulatedAdNetwork net(settings);
    int answers = 0;
    net.ShowConsentFlow([&](std::optional<AdErrorInfo> e) {
        ++answers;
        // Refusing consent is a proper answer, not an error.
        EXPECT_FALSE(e.has_value());
    });
    // Unlike the flow without a screen, frames alone do not finish this one.
    RunFrames(5);
    EXPECT_TRUE(net.ConsentScreenShowing());
    EXPECT_EQ(answers, 0);
    net.AnswerConsent(false);
    net.AnswerConsent(true);  // the screen is gone: a second answer changes nothing
    RunFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(net.ConsentScreenShowing());
    // Had the second call counted, these would read true.
    EXPECT_FALSE(net.ConsentGiven());
    EXPECT_FALSE(net.HasUserConsent());
}

TEST_F(SimulatedAdNetworkTest, SettingsReadFromTheSettingsSectionKeepTheirDefaults) {
    SimulatedAdNetworkSettings settings =
        json::Parse(R"({"watchSeconds": 2, "units": {"r1": {"revenue": 0.03}}})")
            .get<SimulatedAdNetworkSettings>();
    EXPECT_EQ(settings.watchSeconds, 2);
    EXPECT_EQ(settings.units["r1"].revenue, 0.03);
    // The unit names just its revenue, so the fill rate keeps its default of 1.0. In the same way,
    // naming watchSeconds leaves the load time at 0.5.
    EXPECT_EQ(settings.units["r1"].fillRate, 1.0);
    EXPECT_EQ(settings.defaults.loadSeconds, 0.5);
}

}  // namespace
}  // namespace engine
