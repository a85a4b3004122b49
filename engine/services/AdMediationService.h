#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class AdFormat { Rewarded, Interstitial };

/// What the network says about a loaded or shown ad.
struct AdInfo {
    std::string adUnitId;
    double revenue = 0;            // what this impression pays, in dollars; may be 0
    std::string networkName;       // the network that filled it
    std::string networkPlacement;  // that network's own placement id
};

struct AdErrorInfo {
    int code = 0;
    std::string message;
};

/// The ad-mediation service as the game sees it: an SDK key and the
/// player's consent, a consent flow, and per ad unit load, ready, show and
/// the events that follow. Every event is raised on the main thread, never
/// inside the call that caused it. Program-wide; Current() is the simulated
/// network unless a test installed another.
class AdMediationService {
public:
    virtual ~AdMediationService() = default;

    static AdMediationService& Current();
    static void Use(std::shared_ptr<AdMediationService> service);  // nullptr: a new simulated one on next use
    static bool IsInstalled();  // one was put in (or made) since the last reset

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void InitializeSdk() = 0;  // raises onSdkInitialized
    virtual bool IsInitialized() const = 0;
    /// The consent flow for a player who has not answered yet; onDone gets
    /// the error when it could not run.
    virtual void ShowConsentFlow(std::function<void(std::optional<AdErrorInfo>)> onDone) = 0;
    /// The player's answer in the last consent flow that ran to its end: true when they agreed.
    virtual bool ConsentGiven() const = 0;

    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;

    Event<> onSdkInitialized;
    Event<AdFormat, AdInfo> onAdLoaded;
    Event<AdFormat, std::string, AdErrorInfo> onAdLoadFailed;  // format, unit, why
    Event<AdFormat, AdErrorInfo, AdInfo> onAdDisplayFailed;
    Event<AdFormat, AdInfo> onAdDisplayed;
    Event<AdFormat, AdInfo> onAdClicked;
    Event<AdFormat, AdInfo> onAdHidden;       // the player closed it
    Event<AdFormat, AdInfo> onAdRevenuePaid;  // also every impression's revenue report
    Event<AdInfo> onAdReceivedReward;         // rewarded only: watched long enough
};

}  // namespace engine
