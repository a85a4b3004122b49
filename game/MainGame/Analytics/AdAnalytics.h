#pragma once
#include <string>

namespace game {

/// The rewarded and interstitial ad events: asked for, loaded, failed, shown
/// and completed, each with the placement.
/// Program-wide, no state of its own.
class AdAnalytics final {
public:
    static void RewardedAdRequested(const std::string& placementID);
    static void RewardedAdLoaded(const std::string& placementID);
    static void RewardedAdFailedToLoad(const std::string& placementID, const std::string& networkName,
                                       const std::string& errorMsg);
    static void RewardedAdDisplayed(const std::string& placementID, const std::string& location);
    static void RewardedAdCompleted(const std::string& placementID, const std::string& location);
    static void InterstitialAdRequested(const std::string& placementID);
    static void InterstitialAdLoaded(const std::string& placementID);
    static void InterstitialAdFailedToLoad(const std::string& placementID, const std::string& networkName,
                                           const std::string& errorMsg);
    static void InterstitialAdDisplayed(const std::string& placementID, const std::string& location);
    static void InterstitialAdCompleted(const std::string& placementID, const std::string& location);
};

}  // namespace game
