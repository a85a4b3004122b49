#pragma once
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/TimedWork.h"

namespace engine {

/// How one simulated ad unit behaves.
struct SimulatedAdUnit {
    double fillRate = 1.0;            // share of loads that fill, 0..1; spread evenly, not random
    double loadSeconds = 0.5;         // from the load to its answer, real seconds
    double revenue = 0.01;            // reported with each fill
    double displayFailureRate = 0.0;  // share of shows that fail, 0..1, spread the same way
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SimulatedAdUnit, fillRate, loadSeconds, revenue,
                                                displayFailureRate)

/// The knobs of the simulated network: the "adNetwork" section of the settings file.
struct SimulatedAdNetworkSettings {
    SimulatedAdUnit defaults;                      // every unit not named in units
    std::map<std::string, SimulatedAdUnit> units;  // by ad unit id
    double watchSeconds = 5.0;                     // a rewarded ad pays after this long on screen
    double closeSeconds = 1.0;                     // a watched ad closes itself this long after, unless held
    bool consentFlowFails = false;                 // the consent flow answers with an error
    bool consentScreen = false;  // the consent flow waits for the player's answer on its screen
                                 // (always while a player runs the window); off: answered "agreed"
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SimulatedAdNetworkSettings, defaults, units, watchSeconds,
                                                closeSeconds, consentFlowFails, consentScreen)

/// What a test or script makes the next load or show do, whatever the knobs say.
enum class SimulatedAdOutcome {
    NoFill,          // the next load fails
    DisplayFailure,  // the next show fails
    CloseEarly,      // the next show is closed after a second, before its reward
};

/// A stand-in ad network behind AdMediationService. Loads answer after their
/// unit's latency with a fill or a failure; a shown ad stays on screen (the
/// game draws it from Showing()) until the player closes it, or closes itself
/// closeSeconds after its reward. Time is real time as the frames see it, so
/// a paused game does not pause an ad. With default settings every load
/// fills after 0.5 s, so a fresh machine gets ads.
class SimulatedAdNetwork final : public AdMediationService {
public:
    struct Showing {
        AdFormat format = AdFormat::Rewarded;
        AdInfo info;
        double shownAt = 0;  // Time::UnscaledTime when it appeared
        bool rewarded = false;
    };

    SimulatedAdNetwork();
    explicit SimulatedAdNetwork(SimulatedAdNetworkSettings settings);

    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return initialized_; }
    void ShowConsentFlow(std::function<void(std::optional<AdErrorInfo>)> onDone) override;
    bool ConsentGiven() const override { return consentGiven_; }
    /// The consent screen waits for the player (the game's overlay draws it).
    bool ConsentScreenShowing() const { return static_cast<bool>(consentDone_); }
    /// The player's answer on the consent screen; ends the flow.
    void AnswerConsent(bool agreed);
    /// Set by the runner while a player runs the window: every consent flow then asks them.
    static void SetPlayerPresent(bool present) { playerPresent_ = present; }
    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId) override;

    void ScriptNext(SimulatedAdOutcome outcome);
    /// The ad on screen, or none.
    const std::optional<Showing>& Current() const { return showing_; }
    /// Seconds until the reward of the ad on screen; 0 once earned or without one.
    double SecondsToReward() const;
    /// The player's close: before the reward, a rewarded ad pays nothing.
    void Close();
    /// Keeps a watched ad on screen until Close (the game's overlay asks for it).
    bool holdUntilClosed = false;

    const std::string& SdkKey() const { return sdkKey_; }
    bool HasUserConsent() const { return consent_; }
    int LoadCount(const std::string& adUnitId) const;  // loads asked for this unit
    const SimulatedAdNetworkSettings& Settings() const { return settings_; }

private:
    const SimulatedAdUnit& Unit(const std::string& adUnitId) const;
    static bool Spread(double rate, double& credit);  // true for rate of the calls, evenly
    void After(double seconds, std::function<void()> work);
    void FinishShowing();

    SimulatedAdNetworkSettings settings_;
    std::string sdkKey_;
    bool consent_ = false;
    bool initialized_ = false;
    std::set<std::pair<AdFormat, std::string>> ready_;
    std::map<std::string, double> fillCredit_, failCredit_;
    std::map<std::string, int> loads_;
    std::deque<SimulatedAdOutcome> script_;
    std::optional<Showing> showing_;
    std::function<void(std::optional<AdErrorInfo>)> consentDone_;  // while the screen waits
    bool consentGiven_ = true;
    static inline bool playerPresent_ = false;
    TimedWork timed_;  // the pending events; they die with the network
};

}  // namespace engine
