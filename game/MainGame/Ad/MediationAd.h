#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Json.h"
#include "engine/services/AdMediationService.h"
#include "engine/services/SimulatedAdNetwork.h"
#include "game/MainGame/Ad/BaseAd.h"

namespace engine {
class ContentFile;
}

namespace game {

/// The ad provider over the ad-mediation service: starts it with the SDK key
/// and the player's recorded consent, loads every configured unit, keeps
/// the revenue each loaded unit reported and always offers the loaded ad
/// that pays most, reloads after each showing and failure, and decides at a
/// rewarded ad's close whether it paid out. On AdManager's object; lives for
/// the run. The revenue map belongs to the class: a restart keeps nothing else.
class MediationAd final : public BaseAd {
public:
    static constexpr const char* CMP_PREFS_KEY = "isCMPDone";
    static constexpr const char* CMP_CONSENT_PREFS_KEY = "isCMPConsented";  // the answer, once asked
    static constexpr std::string_view kContentFile = "Ad/MediationAd.json";
    static constexpr double kFirstRetrySeconds = 1.0;  // after a load failure; doubles per failure
    static constexpr double kLastRetrySeconds = 64.0;
    static constexpr double kReloadAfterCloseSeconds = 3.0;

    std::string sdkKey;                                // the service's key, a setting of the build
    std::vector<std::string> rewardedVideoIds;         // content; at least one
    std::vector<std::string> interstitialIds;          // content; at least one
    std::vector<std::string> destoryRewardedVideoIds;  // ready ads dropped when another rewarded ad closes
    std::vector<std::string> destoryInterstitialIds;
    bool isWatchRewardedAdSuccess = false;  // the reward arrived during the current showing

    /// Unit id to the revenue its loaded ad reported; a unit is here while it holds a loaded ad.
    static std::map<std::string, double>& revenuMapping();

    /// The player has answered the consent flow ("isCMPDone" is 1). Absent
    /// means not asked yet: a fresh install runs the flow once.
    static bool IsCMPDone();
    static void SetIsCMPDone(bool done);
    /// The player's answer in the consent flow: agreed (also for saves from before it was kept).
    static bool HasUserConsented();
    static void SetHasUserConsented(bool agreed);

    /// Reads the unit lists; throws engine::ContentError naming the field.
    void LoadContent(const engine::ContentFile& file);
    /// Puts in the simulated network with these knobs, the content's units
    /// paying their revenues unless the knobs name them, unless a service is
    /// in place already (a test's).
    static void InstallSimulatedNetwork(const engine::ContentFile& file,
                                        engine::SimulatedAdNetworkSettings settings);

    void Initialize(std::function<void(bool)> onInit) override;
    bool IsInitialize() const override;
    void LoadInterstitial() override;
    void ShowInterstitial(std::function<void(bool)> closeAction, const std::string& placement,
                          std::function<void()> onEnded = {}) override;
    void OnInterstitialLoadFail() override;
    bool IsInterstitialAvailable() const override;
    void ShowRewardedVideo(std::function<void(bool)> callback, const std::string& placement,
                           std::function<void()> onEnded = {}) override;
    void LoadRewardedVideo() override;
    void OnRewardedVideoLoadFail() override;
    bool IsRewardedVideoAvailable() const override;
    void OnRewardAdShowFail() override;
    AdType GetHighestCMPAdType() const override;
    void DestroyObject() override;

    /// The loaded unit paying most (revenue 0 counts; ties go to the earlier
    /// configured unit), else the first configured one.
    std::string GetHighestCPMRewardedId() const;
    std::string GetHighestCPMInterstitialId() const;
    /// Seconds the next retry after a load failure of that kind waits.
    double RetrySeconds(engine::AdFormat format) const;

protected:
    void OnDestroy() override;

private:
    struct Kind {
        engine::RoutineHandle retry;               // the pending retry pass, if any
        double retrySeconds = kFirstRetrySeconds;  // the next retry's wait
    };

    void OnSkdInitialized();
    void OnCMPDone();
    void InitializeRewardedAds();
    void InitializeinterstitialAds();
    void DeregisterEvent();
    std::vector<std::string> GetLoadRewardedAdId() const;
    std::vector<std::string> GetLoadInterstitialAdId() const;
    void RemoveRewardedAdIdsFromMapping(const std::string& closedUnit);
    void RemoveInterstitialAdIdsFromMapping(const std::string& closedUnit);

    void LoadPass(engine::AdFormat format);
    void RetryAfterFailure(engine::AdFormat format);
    engine::Routine RetryPass(double seconds, engine::AdFormat format);
    Kind& KindOf(engine::AdFormat format);
    const std::vector<std::string>& Ids(engine::AdFormat format) const;
    std::string Best(engine::AdFormat format) const;
    bool IsAvailable(engine::AdFormat format) const;
    void RemoveReadyListed(engine::AdFormat format, const std::vector<std::string>& listed,
                           const std::string& closedUnit);

    void OnAdLoaded(engine::AdFormat format, const engine::AdInfo& info);
    void OnAdLoadFailed(engine::AdFormat format, const std::string& unit, const engine::AdErrorInfo& error);
    void OnAdDisplayFailed(engine::AdFormat format, const engine::AdErrorInfo& error,
                           const engine::AdInfo& info);
    void OnRewardedAdHidden(const engine::AdInfo& info);
    void OnInterstitialAdHidden(const engine::AdInfo& info);

    bool initialised_ = false;
    Kind rewarded_, interstitial_;
    engine::Subscription sdkInitialized_;
    std::vector<engine::Subscription> events_;
};

/// The content's shape of the adapter's units, with the revenues the
/// simulated network reports for them.
struct MediationAdContent {
    std::vector<std::string> rewardedVideoIds;
    std::vector<std::string> interstitialIds;
    std::vector<std::string> destoryRewardedVideoIds;
    std::vector<std::string> destoryInterstitialIds;
    std::map<std::string, double> simulatedRevenues;  // unit id to what its fills pay
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MediationAdContent, rewardedVideoIds, interstitialIds,
                                                destoryRewardedVideoIds, destoryInterstitialIds,
                                                simulatedRevenues)

}  // namespace game
