/*
 * Drives the ad mediation service for rewarded and interstitial ads, from SDK start and consent to
 * loading, choosing, showing and answering. Initialize leads through the SDK event and the consent
 * step to OnCMPDone, which subscribes to the service's events and starts the first loads. Load
 * events then fill a map from unit to revenue that both kinds share; availability and choice read
 * it, while failures and closes erase from it and lead to new loads. Failed loads are retried
 * after growing waits. Handlers that need the adapter hold it weakly, as the service is not its
 * own.
 */
#include "game/MainGame/Ad/MediationAd.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Ad/AdManager.h"
#include "game/MainGame/Analytics/AdAnalytics.h"

namespace game {
namespace {

using engine::AdFormat;

engine::AdMediationService& Service() {
    return engine::AdMediationService::Current();
}

const char* KindName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

/// The configured units holding no loaded ad, in order; all loaded: the first again.
std::vector<std::string> UnitsToLoad(const std::vector<std::string>& ids) {
    // With units A and B and only A in the map the result is B; with both in it, A. An empty
    // configuration gives an empty list, and the pass then loads nothing.
    std::vector<std::string> units;
    for (const std::string& id : ids)
        if (MediationAd::revenuMapping().count(id) == 0) units.push_back(id);
    if (units.empty() && !ids.empty()) units.push_back(ids.front());
    return units;
}

}  // namespace

// A unit counts as loaded when its id is a key here, whatever the revenue, so an entry of 0 is
// still an ad. The map is static and outlives any one adapter.
std::map<std::string, double>& MediationAd::revenuMapping() {
    static std::map<std::string, double> mapping;
    // The initialiser of a static local runs once, so the clearing is registered on the first call
    // only, however often the map is asked for.
    static const bool registered = [] {
        engine::StaticResets::Register([] { mapping.clear(); });
        return true;
    }();
    (void)registered;
    return mapping;
}

bool MediationAd::IsCMPDone() {
    // A missing key reads as 0, so the consent step stays open until an answer has been saved.
    return engine::Prefs::GetInt(CMP_PREFS_KEY, 0) == 1;
}

void MediationAd::SetIsCMPDone(bool done) {
    engine::Prefs::SetInt(CMP_PREFS_KEY, done ? 1 : 0);
}

// With nothing saved this answers true, the opposite of IsCMPDone, so it must not be read alone:
// Initialize combines both before it tells the network anything.
bool MediationAd::HasUserConsented() {
    // Saves from before the answer was kept held only agreements.
    return engine::Prefs::GetInt(CMP_CONSENT_PREFS_KEY, 1) == 1;
}

void MediationAd::SetHasUserConsented(bool agreed) {
    engine::Prefs::SetInt(CMP_CONSENT_PREFS_KEY, agreed ? 1 : 0);
}

void MediationAd::LoadContent(const engine::ContentFile& file) {
    // Read into a local and checked in full before the first assignment, so content that is
    // rejected leaves the present unit lists untouched.
    MediationAdContent content = file.Read<MediationAdContent>();
    if (content.rewardedVideoIds.empty())
        throw engine::ContentError(file.Name(), "rewardedVideoIds", "is empty");
    if (content.interstitialIds.empty())
        throw engine::ContentError(file.Name(), "interstitialIds", "is empty");
    for (const auto& [unit, revenue] : content.simulatedRevenues)
        if (revenue < 0) throw engine::ContentError(file.Name(), "simulatedRevenues." + unit, "is below 0");
    rewardedVideoIds = content.rewardedVideoIds;
    interstitialIds = content.interstitialIds;
    destoryRewardedVideoIds = content.destoryRewardedVideoIds;
    destoryInterstitialIds = content.destoryInterstitialIds;
}

void MediationAd::InstallSimulatedNetwork(const engine::ContentFile& file,
                                          engine::SimulatedAdNetworkSettings settings) {
    // A service that is already installed stays, and the file is not even read.
    if (engine::AdMediationService::IsInstalled()) return;
    MediationAdContent content = file.Read<MediationAdContent>();
    for (const auto& [unit, revenue] : content.simulatedRevenues) {
        // Settings the caller gave for a unit win over the content. Any other unit gets a copy of
        // the defaults with only the revenue replaced, so a unit listed at 0.02 differs from the
        // defaults in that value alone.
        if (settings.units.count(unit) > 0) continue;
        engine::SimulatedAdUnit knobs = settings.defaults;
        knobs.revenue = revenue;
        settings.units[unit] = knobs;
    }
    engine::AdMediationService::Use(std::make_shared<engine::SimulatedAdNetwork>(std::move(settings)));
}

void MediationAd::Initialize(std::function<void(bool)> onInit) {
    BaseAd::Initialize(std::move(onInit));
    // Starts cleared, so that a close without a reward is not taken for a paid one.
    isWatchRewardedAdSuccess = false;
    engine::Weak<MediationAd> weak(this);
    sdkInitialized_ = Service().onSdkInitialized.Add([weak] {
        if (MediationAd* ads = weak.Get()) ads->OnSkdInitialized();
    });
    Service().SetSdkKey(sdkKey);
    // Only the player's own answer goes to the network: nobody has consented before being asked,
    // and a player who declined keeps that answer.
    Service().SetHasUserConsent(IsCMPDone() && HasUserConsented());
    // Comes last: the subscription, the key and the consent value are in place by then, so even an
    // event raised inside this call is received.
    Service().InitializeSdk();
}

bool MediationAd::IsInitialize() const {
    return Service().IsInitialized();
}

void MediationAd::OnSkdInitialized() {
    // The event is needed once; giving up the subscription keeps a repeat from opening the consent
    // flow a second time.
    sdkInitialized_.Reset();
    // A saved answer skips the flow, as Initialize has already passed it on to the service.
    if (IsCMPDone()) {
        OnCMPDone();
        return;
    }
    engine::Weak<MediationAd> weak(this);
    Service().ShowConsentFlow([weak](std::optional<engine::AdErrorInfo> error) {
        MediationAd* ads = weak.Get();
        if (ads == nullptr) return;
        if (error.has_value()) {
            // Without an answer the game still starts, and ads run without consent; the
            // flow is offered again at the next start.
            engine::Log::Warning("ads: the consent flow failed (" + std::to_string(error->code) + " " +
                                 error->message + "); going on without consent");
        } else {
            const bool agreed = Service().ConsentGiven();
            engine::Log::Info(std::string("ads: the player ") + (agreed ? "agreed to" : "declined") +
                              " personalised ads");
            // Two values are saved: the first keeps the flow from being shown at the next start,
            // the second is what Initialize passes on then. The service is told directly as well,
            // because Initialize gave it false for this run.
            SetIsCMPDone(true);
            SetHasUserConsented(agreed);
            Service().SetHasUserConsent(agreed);
        }
        // Reached after an answer and after a failure alike, so the callback waiting for
        // initialisation is released in both cases.
        ads->OnCMPDone();
    });
}

void MediationAd::OnCMPDone() {
    // A second pass would add the subscriptions again, and each event would then be handled twice.
    if (initialised_) return;
    initialised_ = true;
    // Moved out before it runs, so it is called at most once. If it throws, the error is logged
    // and the ads are still set up.
    std::function<void(bool)> done = std::exchange(onInitDone, nullptr);
    if (done) RunGuarded([&done] { done(true); }, "initialisation callback");
    engine::Log::Info("ads: the ad service is ready");
    InitializeRewardedAds();
    InitializeinterstitialAds();
    // Impression revenue goes to no analytics sink in this build: the network's report is logged.
}

void MediationAd::InitializeRewardedAds() {
    engine::Weak<MediationAd> weak(this);
    engine::AdMediationService& service = Service();
    // The subscriptions are collected in events_, so that DeregisterEvent can end them together by
    // clearing the list.
    events_.push_back(service.onAdLoaded.Add([weak](AdFormat format, engine::AdInfo info) {
        if (MediationAd* ads = weak.Get()) ads->OnAdLoaded(format, info);
    }));
    events_.push_back(
        service.onAdLoadFailed.Add([weak](AdFormat format, std::string unit, engine::AdErrorInfo error) {
            if (MediationAd* ads = weak.Get()) ads->OnAdLoadFailed(format, unit, error);
        }));
    events_.push_back(service.onAdDisplayFailed.Add(
        [weak](AdFormat format, engine::AdErrorInfo error, engine::AdInfo info) {
            if (MediationAd* ads = weak.Get()) ads->OnAdDisplayFailed(format, error, info);
        }));
    // This handler and the next two only write to the log and need nothing from the adapter, so
    // they capture no reference to it.
    events_.push_back(service.onAdDisplayed.Add([](AdFormat format, engine::AdInfo info) {
        engine::Log::Info(std::string("ads: ") + KindName(format) + " ad of " + info.adUnitId + " displayed");
    }));
    events_.push_back(service.onAdClicked.Add([](AdFormat format, engine::AdInfo info) {
        engine::Log::Info(std::string("ads: ") + KindName(format) + " ad of " + info.adUnitId + " clicked");
    }));
    events_.push_back(service.onAdRevenuePaid.Add([](AdFormat format, engine::AdInfo info) {
        engine::Log::Info(std::string("ads: ") + KindName(format) + " ad of " + info.adUnitId + " paid " +
                          std::to_string(info.revenue));
    }));
    events_.push_back(service.onAdHidden.Add([weak](AdFormat format, engine::AdInfo info) {
        MediationAd* ads = weak.Get();
        if (ads == nullptr) return;
        if (format == AdFormat::Rewarded) ads->OnRewardedAdHidden(info);
        if (format == AdFormat::Interstitial) ads->OnInterstitialAdHidden(info);
    }));
    // The reward only sets a flag here; the caller's answer waits for OnRewardedAdHidden, which
    // reads the flag. The manager is told at once and does not wait for the close.
    events_.push_back(service.onAdReceivedReward.Add([weak](engine::AdInfo) {
        if (MediationAd* ads = weak.Get()) ads->isWatchRewardedAdSuccess = true;
        if (AdManager* manager = AdManager::Instance()) manager->OnRewardEarned();
    }));
    // Loads only after the handlers are in place, so no result of this first pass is missed.
    LoadRewardedVideo();
}

void MediationAd::InitializeinterstitialAds() {
    // The service raises both kinds through the same events, subscribed above.
    LoadInterstitial();
}

// Reached from DestroyObject and from OnDestroy; a second call finds nothing left and does no
// harm.
void MediationAd::DeregisterEvent() {
    sdkInitialized_.Reset();
    events_.clear();
}

void MediationAd::DestroyObject() {
    DeregisterEvent();
}

void MediationAd::OnDestroy() {
    DeregisterEvent();
    BaseAd::OnDestroy();
}

const std::vector<std::string>& MediationAd::Ids(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewardedVideoIds : interstitialIds;
}

MediationAd::Kind& MediationAd::KindOf(AdFormat format) {
    return format == AdFormat::Rewarded ? rewarded_ : interstitial_;
}

// The wait the next failure will use. While a retry is already pending this is the doubled value,
// not the time being waited.
double MediationAd::RetrySeconds(AdFormat format) const {
    return format == AdFormat::Rewarded ? rewarded_.retrySeconds : interstitial_.retrySeconds;
}

std::vector<std::string> MediationAd::GetLoadRewardedAdId() const {
    return UnitsToLoad(rewardedVideoIds);
}

std::vector<std::string> MediationAd::GetLoadInterstitialAdId() const {
    return UnitsToLoad(interstitialIds);
}

void MediationAd::LoadPass(AdFormat format) {
    std::vector<std::string> units =
        format == AdFormat::Rewarded ? GetLoadRewardedAdId() : GetLoadInterstitialAdId();
    for (const std::string& unit : units) {
        // Guarded for each unit on its own, so one that throws is logged and the rest are still
        // asked for.
        try {
            Service().LoadAd(format, unit);
        } catch (const std::exception& error) {
            engine::Log::Error("ads: loading " + unit + " failed: " + error.what());
        }
    }
}

void MediationAd::LoadRewardedVideo() {
    LoadPass(AdFormat::Rewarded);
}

void MediationAd::LoadInterstitial() {
    LoadPass(AdFormat::Interstitial);
}

void MediationAd::RetryAfterFailure(AdFormat format) {
    // A network that keeps failing is asked less and less often, not every frame.
    Kind& kind = KindOf(format);
    // Several units can fail in one pass. While a retry is pending, further failures neither start
    // another nor double the wait again.
    if (kind.retry.Running()) return;
    const double wait = kind.retrySeconds;
    // The present wait is taken first and then doubled for the next time: from 2 s the waits would
    // run 2, 4, 8 and so on, up to kLastRetrySeconds. OnAdLoaded sets it back to
    // kFirstRetrySeconds.
    kind.retrySeconds = std::min(kLastRetrySeconds, kind.retrySeconds * 2.0);
    engine::Log::Info(std::string("ads: loading ") + KindName(format) + " ads again in " +
                      std::to_string(static_cast<int>(wait)) + " s");
    kind.retry = StartCoroutine(RetryPass(wait, format));
}

engine::Routine MediationAd::RetryPass(double seconds, AdFormat format) {
    engine::WaitSeconds pause(seconds);
    co_await pause;
    // The units are worked out after the pause, so one that loaded in the meantime is left out as
    // long as another still lacks an ad.
    LoadPass(format);
}

void MediationAd::OnRewardedVideoLoadFail() {
    RetryAfterFailure(AdFormat::Rewarded);
}

void MediationAd::OnInterstitialLoadFail() {
    RetryAfterFailure(AdFormat::Interstitial);
}

// Only a strictly higher revenue replaces the choice, so a tie goes to the unit configured first:
// A and B at 0.05 give A, while A at 0 and B at 0.02 give B.
std::string MediationAd::Best(AdFormat format) const {
    const std::vector<std::string>& ids = Ids(format);
    const std::string* best = nullptr;
    double bestRevenue = 0;
    for (const std::string& id : ids) {
        auto found = revenuMapping().find(id);
        if (found == revenuMapping().end()) continue;
        // A loaded ad that reports nothing is still an ad: 0 is chosen when nothing pays more.
        if (best == nullptr || found->second > bestRevenue) {
            best = &id;
            bestRevenue = found->second;
        }
    }
    if (best != nullptr) return *best;
    if (ids.empty()) return {};
    // With nothing loaded the first configured unit is named anyway, so an id from here does not
    // prove that an ad exists.
    return ids.front();
}

std::string MediationAd::GetHighestCPMRewardedId() const {
    return Best(AdFormat::Rewarded);
}

std::string MediationAd::GetHighestCPMInterstitialId() const {
    return Best(AdFormat::Interstitial);
}

bool MediationAd::IsAvailable(AdFormat format) const {
    const std::string best = Best(format);
    // The map check is needed because Best may name a unit without an ad. The service is asked as
    // well, since the map only remembers the last load report and the ad may no longer be ready.
    return !best.empty() && revenuMapping().count(best) > 0 && Service().IsAdReady(format, best);
}

bool MediationAd::IsRewardedVideoAvailable() const {
    return IsAvailable(AdFormat::Rewarded);
}

bool MediationAd::IsInterstitialAvailable() const {
    return IsAvailable(AdFormat::Interstitial);
}

AdType MediationAd::GetHighestCMPAdType() const {
    const std::string rewarded = Best(AdFormat::Rewarded);
    const std::string interstitial = Best(AdFormat::Interstitial);
    auto r = revenuMapping().find(rewarded);
    auto i = revenuMapping().find(interstitial);
    // Without a loaded ad on both sides there is nothing to compare, and the answer is rewarded
    // even if only an interstitial is loaded.
    if (r == revenuMapping().end() || i == revenuMapping().end()) return AdType::RewardedAd;
    // A tie stays with the rewarded ad: 0.03 against 0.03 gives RewardedAd, 0.03 against 0.04
    // gives InterstitialAd.
    return r->second < i->second ? AdType::InterstitialAd : AdType::RewardedAd;
}

void MediationAd::ShowRewardedVideo(std::function<void(bool)> callback, const std::string& placement,
                                    std::function<void()> onEnded) {
    // Stored before ShowAd, so that an event raised inside that call already finds the callbacks.
    BaseAd::ShowRewardedVideo(std::move(callback), placement, std::move(onEnded));
    // Cleared for each showing; otherwise the reward of an earlier ad would pay for this one when
    // it closes.
    isWatchRewardedAdSuccess = false;
    const std::string unit = GetHighestCPMRewardedId();
    auto found = revenuMapping().find(unit);
    engine::Log::Info("ads: showing the rewarded ad of " + unit + " (revenue " +
                      std::to_string(found == revenuMapping().end() ? 0.0 : found->second) + ") for " +
                      placement);
    try {
        Service().ShowAd(AdFormat::Rewarded, unit);
    } catch (const std::exception& error) {
        engine::Log::Error("ads: showing " + unit + " failed: " + error.what());
    }
}

void MediationAd::ShowInterstitial(std::function<void(bool)> closeAction, const std::string& placement,
                                   std::function<void()> onEnded) {
    BaseAd::ShowInterstitial(std::move(closeAction), placement, std::move(onEnded));
    const std::string unit = GetHighestCPMInterstitialId();
    if (!Service().IsAdReady(AdFormat::Interstitial, unit)) {
        LoadInterstitial();
        return;
    }
    try {
        Service().ShowAd(AdFormat::Interstitial, unit);
    } catch (const std::exception& error) {
        engine::Log::Error("ads: showing " + unit + " failed: " + error.what());
    }
}

void MediationAd::OnRewardAdShowFail() {
    // The caller and the listeners are answered first, and only then does the next load pass
    // start.
    BaseAd::OnRewardAdShowFail();
    LoadRewardedVideo();
}

void MediationAd::OnAdLoaded(AdFormat format, const engine::AdInfo& info) {
    // Written before the success step below, so an ad-load listener that asks for availability
    // already sees this unit. A repeated load replaces the earlier revenue.
    revenuMapping()[info.adUnitId] = info.revenue;
    // One loaded unit is enough to reset the wait for its whole kind; a retry already waiting
    // keeps the time it started with.
    KindOf(format).retrySeconds = kFirstRetrySeconds;
    if (format == AdFormat::Rewarded) OnRewardedVideoLoadSuccess();
    if (format == AdFormat::Interstitial) OnInterstitialLoadSuccess();
}

void MediationAd::OnAdLoadFailed(AdFormat format, const std::string& unit, const engine::AdErrorInfo& error) {
    engine::Log::Info(std::string("ads: the ") + KindName(format) + " unit " + unit + " did not load (" +
                      std::to_string(error.code) + ")");
    // A unit whose load failed counts as empty, so the next pass asks for it again.
    revenuMapping().erase(unit);
    if (format == AdFormat::Rewarded) OnRewardedVideoLoadFail();
    if (format == AdFormat::Interstitial) OnInterstitialLoadFail();
}

void MediationAd::OnAdDisplayFailed(AdFormat format, const engine::AdErrorInfo& error,
                                    const engine::AdInfo& info) {
    // Has to come before the load pass, which skips units still in the map while another one is
    // empty.
    revenuMapping().erase(info.adUnitId);
    LoadPass(format);
    std::function<void()> ended;
    if (format == AdFormat::Rewarded) {
        AdAnalytics::RewardedAdFailedToLoad(info.networkPlacement, info.networkName, error.message);
        // The showing earned nothing, so its answer is dropped uncalled and only the ended action
        // is kept to run.
        rewardedAdAction = nullptr;
        ended = std::exchange(rewardedAdEndedAction, nullptr);
    } else {
        AdAnalytics::InterstitialAdFailedToLoad(info.networkPlacement, info.networkName, error.message);
        interstitialCloseAction = nullptr;
        ended = std::exchange(interstitialEndedAction, nullptr);
    }
    // Runs last, with both slots already empty, so an ended action that asks for another ad keeps
    // the callbacks it stores.
    if (ended) RunGuarded(ended, "ad ended action");
}

void MediationAd::RemoveReadyListed(AdFormat format, const std::vector<std::string>& listed,
                                    const std::string& closedUnit) {
    // The closed unit leaves the map in either case; the listed units go with it only when it is
    // not one of them. With A and B listed, closing C drops whichever of A and B is ready and then
    // C, while closing A drops A alone. A dropped unit counts as empty and can be loaded again.
    if (!Contains(listed, closedUnit)) {
        for (const std::string& unit : listed) {
            if (revenuMapping().count(unit) == 0 || !Service().IsAdReady(format, unit)) continue;
            revenuMapping().erase(unit);
            engine::Log::Info("ads: dropped the ready ad of " + unit);
        }
    }
    revenuMapping().erase(closedUnit);
}

void MediationAd::RemoveRewardedAdIdsFromMapping(const std::string& closedUnit) {
    RemoveReadyListed(AdFormat::Rewarded, destoryRewardedVideoIds, closedUnit);
}

void MediationAd::RemoveInterstitialAdIdsFromMapping(const std::string& closedUnit) {
    RemoveReadyListed(AdFormat::Interstitial, destoryInterstitialIds, closedUnit);
}

void MediationAd::OnRewardedAdHidden(const engine::AdInfo& info) {
    // Done before any answer goes out, so a caller that asks for another ad at once is not offered
    // the one that just closed.
    RemoveRewardedAdIdsFromMapping(info.adUnitId);
    AdManager* manager = AdManager::Instance();
    const int conditions = manager == nullptr ? 0 : manager->GetADTrackingRemoteConfig().grantConditions;
    // With grantConditions other than 0 a close pays even without the reward event. At 0, or
    // without a manager, the flag alone decides.
    const bool granted = conditions != 0 || isWatchRewardedAdSuccess;
    if (granted) {
        OnRewardAdShowSuccess();
    } else {
        // Closed early: the callback is dropped uncalled, and the ended action is moved out before
        // it runs, so a new request made inside it is not wiped.
        rewardedAdAction = nullptr;
        std::function<void()> ended = std::exchange(rewardedAdEndedAction, nullptr);
        if (ended) RunGuarded(ended, "ad ended action");
    }
    // Scheduled whether or not the ad paid. The work may hold a plain this, because RunLater stops
    // with this behaviour.
    RunLater(kReloadAfterCloseSeconds, [this] { LoadRewardedVideo(); });
}

void MediationAd::OnInterstitialAdHidden(const engine::AdInfo& info) {
    RemoveInterstitialAdIdsFromMapping(info.adUnitId);
    // Unlike the rewarded kind, this loads without a wait. The closed unit is already out of the
    // map, so the pass includes it, and the caller's answer follows later from
    // OnInterstitialClose.
    LoadInterstitial();
    OnInterstitialClose();
}

}  // namespace game
