/*
 * Turns each step of an ad's life into one analytics event, built, filled and sent within a single
 * call. Every event carries the placement as a parameter; the failed, displayed and completed ones
 * also hand Send a joined text with further details. Nothing is remembered between calls, so
 * neither the order of the steps nor a repeated report is checked here: the caller must report
 * each step once, when it happens.
 */
#include "game/MainGame/Analytics/AdAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void AdAnalytics::RewardedAdRequested(const std::string& placementID) {
    AnalyticsEvent("Rewarded_Ad_Requested").Add(CommonAnalyticsConstants::PLACEMENT, placementID).Send();
}

void AdAnalytics::RewardedAdLoaded(const std::string& placementID) {
    AnalyticsEvent("Rewarded_Ad_Loaded").Add(CommonAnalyticsConstants::PLACEMENT, placementID).Send();
}

// The network name and error message travel only in the joined text, after the placement; the sole
// parameter added is the placement.
void AdAnalytics::RewardedAdFailedToLoad(const std::string& placementID, const std::string& networkName,
                                         const std::string& errorMsg) {
    AnalyticsEvent("Rewarded_Ad_Failed_To_Load")
        .Add(CommonAnalyticsConstants::PLACEMENT, placementID)
        .Send(AnalyticsEvent::Join("Rewarded_Ad_Failed_To_Load", {placementID, networkName, errorMsg}));
}

// The event name is written twice, for the event and for its joined text, so a rename has to
// change both or the two disagree.
void AdAnalytics::RewardedAdDisplayed(const std::string& placementID, const std::string& location) {
    AnalyticsEvent("Rewarded_Ad_Displayed")
        .Add(CommonAnalyticsConstants::PLACEMENT, placementID)
        .Send(AnalyticsEvent::Join("Rewarded_Ad_Displayed", {placementID, location}));
}

void AdAnalytics::RewardedAdCompleted(const std::string& placementID, const std::string& location) {
    AnalyticsEvent("Rewarded_Ad_Completed")
        .Add(CommonAnalyticsConstants::PLACEMENT, placementID)
        .Send(AnalyticsEvent::Join("Rewarded_Ad_Completed", {placementID, location}));
}

void AdAnalytics::InterstitialAdRequested(const std::string& placementID) {
    AnalyticsEvent("Interstitial_Ad_Requested").Add(CommonAnalyticsConstants::PLACEMENT, placementID).Send();
}

void AdAnalytics::InterstitialAdLoaded(const std::string& placementID) {
    AnalyticsEvent("Interstitial_Ad_Loaded").Add(CommonAnalyticsConstants::PLACEMENT, placementID).Send();
}

// Keeps the same detail order as the rewarded counterpart: placement, network, error.
void AdAnalytics::InterstitialAdFailedToLoad(const std::string& placementID, const std::string& networkName,
                                             const std::string& errorMsg) {
    AnalyticsEvent("Interstitial_Ad_Failed_To_Load")
        .Add(CommonAnalyticsConstants::PLACEMENT, placementID)
        .Send(AnalyticsEvent::Join("Interstitial_Ad_Failed_To_Load", {placementID, networkName, errorMsg}));
}

void AdAnalytics::InterstitialAdDisplayed(const std::string& placementID, const std::string& location) {
    AnalyticsEvent("Interstitial_Ad_Displayed")
        .Add(CommonAnalyticsConstants::PLACEMENT, placementID)
        .Send(AnalyticsEvent::Join("Interstitial_Ad_Displayed", {placementID, location}));
}

// The location goes into the joined text only, not into a parameter.
void AdAnalytics::InterstitialAdCompleted(const std::string& placementID, const std::string& location) {
    AnalyticsEvent("Interstitial_Ad_Completed")
        .Add(CommonAnalyticsConstants::PLACEMENT, placementID)
        .Send(AnalyticsEvent::Join("Interstitial_Ad_Completed", {placementID, location}));
}

}  // namespace game
