#pragma once
#include <functional>
#include <map>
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

    /// The ad showing now has earned its reward: its wallet rewards and its
    /// pending effect are saved as pending in this frame's commit. The close
    /// runs adCompletedAction and drops them in one commit; a game that ended
    /// before the close pays the wallet part at the next start, once the
    /// wallet has loaded, and the effect once its feature's applier is registered.
    void OnRewardEarned();

    /// Does a kept effect's work for the key it was saved with; it runs in the
    /// frame whose commit drops the record, so it is done once. It finds its
    /// target itself, and logs and does nothing when the target is gone.
    using PendingEffectApplier = std::function<void(const std::string& key)>;
    /// A feature registers when its own saved state is loaded (the board when
    /// it has laid out its items): a kept effect of that feature is applied
    /// then, or as soon as the wallet has loaded. One applier per feature name.
    static void RegisterPendingEffect(const std::string& feature, PendingEffectApplier applier);
    static void DeregisterPendingEffect(const std::string& feature);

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
    /// Applies every kept effect of an earlier showing whose feature is registered.
    static void ApplyPendingEffects();
    static bool WalletReady();
    static std::map<std::string, PendingEffectApplier>& Appliers();
    void Initialize();

    ADTrackingRemoteConfig aDTrackingRemoteConfig;
    std::vector<RewardData> showingRewards_;  // the wallet rewards of the rewarded ad on screen
    PendingAdEffect showingEffect_;           // and its effect outside the wallet
    static inline std::string earnedAdId_;    // the showing whose kept effect waits for its close
    static inline int earnedCount_ = 0;
    static inline int shownCount_ = 0;
};

}  // namespace game
