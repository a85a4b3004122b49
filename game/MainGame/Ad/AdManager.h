#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/Ad/ADTrackingRemoteConfig.h"
#include "game/MainGame/Ad/AdType.h"
#include "game/MainGame/Ad/BaseAd.h"
#include "game/MainGame/Ad/RewardAdData.h"
#include "game/MainGame/Managers/Manager.h"

namespace engine {
class ContentFile;
}

namespace game {

class BufferingScreen;

/// The one way the game asks for a rewarded ad. It has the provider on its
/// own object show whichever loaded ad pays more and answers the caller;
/// caps are the callers' business (AdController). It starts the provider
/// during start-up and holds the loading until the ad service is ready. One
/// per run, on the persistent objects.
class AdManager final : public Manager<AdManager> {
public:
    static constexpr std::string_view kContentFile = "Ad/AdManager.json";
    static constexpr double kBufferingHideSeconds = 5.0;

    bool IsAdEnable = true;    // ads used at all; content data
    engine::Weak<BaseAd> ads;  // the provider; the MediationAd of this object when unset

    /// Runs one request on the running manager: adFailedAction inside the
    /// call when no ad is ready; adCompletedAction 0.1 s after a paid-out ad
    /// closes, with WatchAds (1) on the action bus just before; adClosedAction
    /// when a shown ad ends without paying. Without a manager (a scene
    /// without the persistent objects) the request fails at once.
    static void ShowRewardedAd(const RewardAdData& data, std::string_view adName);
    static int ShownCount() { return shownCount_; }  // requests since start

    bool IsRewardVideoAvailable() const;
    void LoadInterstitialAd();
    void RegisterOnAdLoad(AdType type, const void* owner, BaseAd::Listener listener);
    void DeregisterOnAdLoad(AdType type, const void* owner);
    void RegisterOnAdWatched(AdType type, const void* owner, BaseAd::Listener listener);
    void DeregisterOnAdWatched(AdType type, const void* owner);
    void RegisterOnAdWatchFailed(AdType type, const void* owner, BaseAd::Listener listener);
    void DeregisterOnWatchFailed(AdType type, const void* owner);
    void StartTestSuit() {}
    void AdInspector() {}
    static BufferingScreen* GetBufferingScreen();  // the gameplay registry's, or none
    const ADTrackingRemoteConfig& GetADTrackingRemoteConfig() const { return aDTrackingRemoteConfig; }

    /// "Rewarded_Ad_Completed" or "Interstitial_Ad_Completed"; nothing for other kinds.
    static void LogAdCompleteAnalyticsEvent(const std::string& placementName, const std::string& location,
                                            AdType type);

    /// The ad showing now has earned its reward: its wallet rewards are saved
    /// as pending in this frame's commit, and paid once, at the close or at the next start.
    void OnRewardEarned();

    /// Reads IsAdEnable; throws engine::ContentError.
    void LoadContent(const engine::ContentFile& file);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// One request from its start to its answer.
    struct Request {
        RewardAdData data;
        std::string adName;
        AdType type = AdType::RewardedAd;
    };

    void Show(const RewardAdData& data, const std::string& adName);
    void ShowRewardAd(Request request);
    void ShowInterstitialAd(Request request);
    void OnCompleted(const Request& request, bool success);
    static void OnEnded(const Request& request);
    engine::Routine WaitAndForceHideBuffering();
    /// Pays a reward earned before the game closed, once the wallet is loaded.
    engine::Routine PayPendingReward();
    static void ClearPendingReward();
    void Initialize();

    ADTrackingRemoteConfig aDTrackingRemoteConfig;
    std::vector<RewardData> showingRewards_;  // the wallet rewards of the rewarded ad on screen
    static inline int shownCount_ = 0;
};

}  // namespace game
