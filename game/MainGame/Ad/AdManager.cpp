/*
 * Sends a request for an ad to the provider and keeps an earned reward in Prefs, so that a later
 * run can pay it if the game closes first. Show picks the kind of ad, and the provider's answer
 * ends in OnCompleted or OnEnded, which run the caller's actions and drop the kept copy.
 * OnRewardEarned writes that copy while the ad is still open. What an earlier run left behind is
 * paid by PayPendingReward once the wallet is ready, or by ApplyPendingEffects when the feature
 * concerned registers.
 */
#include "game/MainGame/Ad/AdManager.h"

#include <utility>

#include "engine/content/ContentFile.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Ad/MediationAd.h"
#include "game/MainGame/Analytics/AdAnalytics.h"
#include "game/MainGame/Constants/PrefsKeys.h"
#include "game/MainGame/DataManagement/MainDataManager.h"
#include "game/MainGame/DataManagement/PersistantVariable.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/BaseTaskTriggerData.h"
#include "game/MainGame/Features/DailyTask/TaskEngine/TaskEngine.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/Reward/RewardPlayerData.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/Loading/BufferingScreen.h"
#include "game/MainGame/UI/Popups/NoAdAvailableView.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"

namespace game {
namespace {

struct AdManagerContent {
    // Ads stay on when the content does not carry the field.
    bool IsAdEnable = true;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdManagerContent, IsAdEnable)

void RunOnce(const std::function<void()>& action, const char* what) {
    if (!action) return;
    // A throwing action is logged and stops here, so the steps after it still run, such as the
    // analytics in OnCompleted or the next kept effect.
    try {
        action();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ads: the request's ") + what + " failed: " + error.what());
    }
}

using EffectList = std::vector<PendingAdEffect>;

PersistantVariable<EffectList> KeptEffects() {
    return PersistantVariable<EffectList>(PrefsKeys::PENDING_AD_EFFECTS);
}

void StoreEffects(const EffectList& effects) {
    // An empty list removes the key instead of being stored, because Start and ApplyPendingEffects
    // take the key's presence as the sign that something is waiting.
    if (!effects.empty()) {
        KeptEffects().SetValue(effects);
    } else if (engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS)) {
        engine::Prefs::DeleteKey(PrefsKeys::PENDING_AD_EFFECTS);
    }
}

}  // namespace

void AdManager::LoadContent(const engine::ContentFile& file) {
    IsAdEnable = file.Read<AdManagerContent>().IsAdEnable;
}

void AdManager::Awake() {
    Manager<AdManager>::Awake();
    if (!IsRegisteredInstance()) return;
    // The static makes the registration happen once per process, however many managers wake.
    static const bool registered = [] {
        engine::StaticResets::Register([] {
            shownCount_ = 0;
            earnedAdId_.clear();
        });
        return true;
    }();
    (void)registered;
    aDTrackingRemoteConfig = ADTrackingRemoteConfig{};
    earnedAdId_.clear();  // a new run: nothing of this run's is on screen
    // A provider that was set beforehand stays; otherwise the one on the manager's own object is
    // taken.
    if (ads.Get() == nullptr) ads = GetComponent<MediationAd>();
}

void AdManager::Start() {
    if (!IsRegisteredInstance()) return;
    // This stands before the early return below, so a reward kept by an earlier run is paid even
    // with ads switched off or no provider.
    if (engine::Prefs::HasKey(PrefsKeys::PENDING_AD_REWARD) ||
        engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS))
        StartCoroutine(PayPendingReward());
    BaseAd* provider = ads.Get();
    if (!IsAdEnable || provider == nullptr) {
        if (IsAdEnable) engine::Log::Error("ads: AdManager has no ad provider on its object");
        // No provider will call back on this path, so loading is reported as done here.
        OnLoadingDone();
        return;
    }
    Initialize();
}

void AdManager::Initialize() {
    engine::Weak<AdManager> weak(this);
    // The result is ignored: a provider that fails to start also ends the loading step. The weak
    // reference covers an answer that arrives after the manager is gone.
    ads.Get()->Initialize([weak](bool) {
        if (AdManager* manager = weak.Get()) manager->OnLoadingDone();
    });
}

void AdManager::OnDestroy() {
    // A duplicate manager, which is not the registered one, leaves its provider alone.
    if (IsRegisteredInstance())
        if (BaseAd* provider = ads.Get()) provider->DestroyObject();
    StopAllCoroutines();
    Manager<AdManager>::OnDestroy();
}

void AdManager::ShowRewardedAd(const RewardAdData& data, std::string_view adName) {
    // Requests are counted, including those that fail below for want of a manager.
    ++shownCount_;
    if (AdManager* manager = Instance()) {
        manager->Show(data, std::string(adName));
        return;
    }
    engine::Log::Info("ads: no ad manager; the request of " + std::string(adName) + " fails");
    RunOnce(data.adFailedAction, "failure action");
}

void AdManager::Show(const RewardAdData& data, const std::string& adName) {
    Request request{data, adName, AdType::RewardedAd};
    BaseAd* provider = ads.Get();
    // With ads off or no provider the request stays a rewarded one and goes to ShowRewardAd, which
    // tells the player and runs the failure action.
    if (provider != nullptr && IsAdEnable) request.type = provider->GetHighestCMPAdType();
    // The buffering screen goes after a while whatever happens, so a lost answer cannot leave it up.
    StartCoroutine(WaitAndForceHideBuffering());
    if (request.type == AdType::InterstitialAd) {
        ShowInterstitialAd(std::move(request));
        return;
    }
    if (request.type == AdType::RewardedAd) {
        ShowRewardAd(std::move(request));
        return;
    }
    engine::Log::Warning("ads: no ad of that kind is shown for " + adName);
}

void AdManager::ShowRewardAd(Request request) {
    // A request can also arrive from ShowInterstitialAd. The type must then change, since
    // OnCompleted uses it to choose what to clear and which analytics event to log.
    request.type = AdType::RewardedAd;
    AdAnalytics::RewardedAdRequested(request.adName);
    BaseAd* provider = ads.Get();
    if (provider == nullptr || !IsRewardVideoAvailable()) {
        // The player pressed "Watch ad": that there is none to watch is said, not left to silence.
        if (NoAdAvailableView* popup = GameplayUIManager::GetView<NoAdAvailableView>()) popup->ShowView();
        OnCompleted(request, false);
        return;
    }
    engine::Weak<AdManager> weak(this);
    const std::string name = request.adName;
    // OnRewardEarned gets no arguments, so what this ad pays has to be noted before the provider
    // is called.
    showingRewards_ = request.data.walletRewards;
    showingEffect_ = request.data.pendingEffect;
    // Both callbacks hold their own copy of the request, so the caller's data may go. The
    // completion is dropped once the manager is gone, while OnEnded works without it and still
    // runs the closed action.
    provider->ShowRewardedVideo(
        [weak, request](bool success) {
            if (AdManager* manager = weak.Get()) manager->OnCompleted(request, success);
        },
        name, [request] { OnEnded(request); });
}

void AdManager::ShowInterstitialAd(Request request) {
    AdAnalytics::InterstitialAdRequested(request.adName);
    BaseAd* provider = ads.Get();
    if (provider == nullptr || !provider->IsInterstitialAvailable()) {
        // Paying for an interstitial that was never shown would give the reward for
        // nothing: a ready rewarded ad takes its place, else the request fails.
        engine::Log::Info("ads: the interstitial for " + request.adName + " is not ready");
        ShowRewardAd(std::move(request));
        return;
    }
    engine::Weak<AdManager> weak(this);
    const std::string name = request.adName;
    // Unlike the rewarded path, nothing is noted in showingRewards_ or showingEffect_ here, so the
    // interstitial relies on its completion action to pay.
    provider->ShowInterstitial(
        [weak, request](bool success) {
            if (AdManager* manager = weak.Get()) manager->OnCompleted(request, success);
        },
        name, [request] { OnEnded(request); });
}

void AdManager::OnRewardEarned() {
    const bool wallet = !showingRewards_.empty();
    // A non-empty earnedAdId_ means this ad's effect is already kept, so a second report does not
    // add it twice. The wallet part needs no such guard, as writing the same list again changes
    // nothing.
    const bool effect = !showingEffect_.Empty() && earnedAdId_.empty();
    if (wallet) {
        std::vector<RewardPlayerData> pending;
        for (const RewardData& reward : showingRewards_)
            pending.push_back(reward.ToPlayerData());
        PersistantVariable<std::vector<RewardPlayerData>>(PrefsKeys::PENDING_AD_REWARD).SetValue(pending);
    }
    if (effect) {
        // The counter separates two rewards earned in the same tick, and the ticks separate runs
        // whose counters have the same value.
        earnedAdId_ = std::to_string(CustomTime::UtcNow().Ticks()) + "-" + std::to_string(++earnedCount_);
        PendingAdEffect kept = showingEffect_;
        kept.adId = earnedAdId_;
        // Added to what is kept: an effect of an earlier run may still wait for its feature.
        EffectList effects = KeptEffects().Value();
        effects.push_back(kept);
        StoreEffects(effects);
    }
    if (wallet || effect) engine::Log::Info("ads: the reward is earned and kept until it is paid");
}

void AdManager::ClearPendingReward() {
    if (engine::Prefs::HasKey(PrefsKeys::PENDING_AD_REWARD))
        engine::Prefs::DeleteKey(PrefsKeys::PENDING_AD_REWARD);
    // The wallet reward is one record and goes whole, but effects are removed by ad id: with "a"
    // kept from an earlier run and "b" earned now, "a" stays.
    if (earnedAdId_.empty()) return;
    // The id is emptied as it is taken, so a second call for the same ad stops at the check above.
    const std::string showing = std::exchange(earnedAdId_, std::string());
    EffectList effects = KeptEffects().Value();
    std::erase_if(effects, [&showing](const PendingAdEffect& effect) { return effect.adId == showing; });
    StoreEffects(effects);
}

std::map<std::string, AdManager::PendingEffectApplier>& AdManager::Appliers() {
    // The map is created at its first use, so a feature can register before there is a manager.
    static std::map<std::string, PendingEffectApplier> appliers;
    return appliers;
}

void AdManager::RegisterPendingEffect(const std::string& feature, PendingEffectApplier applier) {
    Appliers()[feature] = std::move(applier);
    // An effect may already be waiting for this feature. If the wallet is not ready yet, this does
    // nothing and PayPendingReward tries again later.
    ApplyPendingEffects();
}

void AdManager::DeregisterPendingEffect(const std::string& feature) {
    Appliers().erase(feature);
}

bool AdManager::WalletReady() {
    MainDataManager* saves = MainDataManager::Instance();
    // The saves must be loaded as well as present: a payment made earlier would meet a wallet
    // without its saved state.
    return saves != nullptr && saves->IsLoaded() && DataManager::Instance() != nullptr;
}

void AdManager::ApplyPendingEffects() {
    if (!WalletReady() || !engine::Prefs::HasKey(PrefsKeys::PENDING_AD_EFFECTS)) return;
    const EffectList kept = KeptEffects().Value();
    if (kept.empty()) {
        StoreEffects(kept);  // nothing readable is left: a damaged record has been kept aside
        return;
    }
    EffectList left;
    // The appliers are copied, so one that registers or removes a feature while it runs does not
    // disturb the loop below.
    std::vector<std::pair<PendingEffectApplier, PendingAdEffect>> due;
    for (const PendingAdEffect& effect : kept) {
        auto applier = Appliers().find(effect.feature);
        // The ad on screen now is settled by its own close.
        const bool showing = !earnedAdId_.empty() && effect.adId == earnedAdId_;
        // With three kept effects, one for a registered feature, one for an unregistered feature
        // and one of the ad on screen, the first becomes due and the other two stay kept.
        if (showing || applier == Appliers().end() || !applier->second) {
            left.push_back(effect);
        } else {
            due.emplace_back(applier->second, effect);
        }
    }
    // With nothing due the record is not written again.
    if (due.empty()) return;
    // Dropped and applied in the same frame: one commit, so done once whatever happens next.
    StoreEffects(left);
    for (const auto& [applier, effect] : due) {
        // The effect has left the record by now, so an applier that throws is logged and not tried
        // again, and the next one still gets its turn.
        RunOnce([&applier, &effect] { applier(effect.key); }, "kept reward");
        engine::Log::Info("ads: applied the " + effect.feature +
                          " reward of an ad watched before the game closed");
    }
}

engine::Routine AdManager::PayPendingReward() {
    engine::WaitUntil walletReady([] { return WalletReady(); });
    co_await walletReady;
    ApplyPendingEffects();
    // The key is looked up after the wait because an ad finished meanwhile may have cleared it,
    // and because Start also begins this routine for effects alone.
    if (!engine::Prefs::HasKey(PrefsKeys::PENDING_AD_REWARD)) co_return;
    std::vector<RewardPlayerData> pending =
        PersistantVariable<std::vector<RewardPlayerData>>(PrefsKeys::PENDING_AD_REWARD).Value();
    std::vector<RewardData> rewards;
    // Amounts of zero or less are left out, so a kept record cannot lower the wallet.
    for (const RewardPlayerData& reward : pending)
        if (reward.quantity > 0) rewards.emplace_back(reward);
    // The payment and the clearing are one commit: paid once, whatever happens next.
    if (DataManager* wallet = DataManager::Instance()) wallet->AddRewardValue(rewards, true);
    if (engine::Prefs::HasKey(PrefsKeys::PENDING_AD_REWARD))
        engine::Prefs::DeleteKey(PrefsKeys::PENDING_AD_REWARD);
    engine::Log::Info("ads: paid the reward of an ad watched before the game closed");
}

void AdManager::OnCompleted(const Request& request, bool success) {
    // These two are noted by the rewarded path alone, so an interstitial leaves them as they are.
    if (request.type == AdType::RewardedAd) {
        showingRewards_.clear();
        showingEffect_ = {};
    }
    // The completion pays it now: the kept copy goes in the same commit.
    ClearPendingReward();
    if (!success) {
        // Only a paid-out ad counts for the daily tasks: a failure raises nothing.
        RunOnce(request.data.adFailedAction, "failure action");
        return;
    }
    // The task event goes out before the caller's completion action and does not depend on how
    // that action ends.
    if (TaskEngine* bus = TaskEngine::Instance()) bus->InvokeAction(TaskID::WatchAds, BaseTaskTriggerData{});
    RunOnce(request.data.adCompletedAction, "completion action");
    LogAdCompleteAnalyticsEvent(request.adName, request.data.location, request.type);
}

// An ad closed without its reward raises no daily task and does not run the failure action; the
// caller learns of it through adClosedAction. The manager is looked up here because the provider's
// callback does not carry one.
void AdManager::OnEnded(const Request& request) {
    if (AdManager* manager = Instance()) {
        manager->showingRewards_.clear();
        manager->showingEffect_ = {};
    }
    ClearPendingReward();
    engine::Log::Info("ads: the ad for " + request.adName + " ended without its reward");
    RunOnce(request.data.adClosedAction, "closed action");
}

bool AdManager::IsRewardVideoAvailable() const {
    BaseAd* provider = ads.Get();
    // IsAdEnable counts here too, so with ads switched off ShowRewardAd takes the failure path
    // even if the provider has a video ready.
    return IsAdEnable && provider != nullptr && provider->IsRewardedVideoAvailable();
}

void AdManager::LoadInterstitialAd() {
    if (BaseAd* provider = ads.Get()) provider->LoadInterstitial();
}

void AdManager::RegisterOnAdLoad(AdType type, const void* owner, BaseAd::Listener listener) {
    // Without a provider the listener is dropped, not held for later; the other registrations
    // below behave alike.
    if (BaseAd* provider = ads.Get()) provider->RegisterOnAdLoad(type, owner, std::move(listener));
}
void AdManager::DeregisterOnAdLoad(AdType type, const void* owner) {
    if (BaseAd* provider = ads.Get()) provider->DeregisterOnAdLoad(type, owner);
}
void AdManager::RegisterOnAdWatched(AdType type, const void* owner, BaseAd::Listener listener) {
    if (BaseAd* provider = ads.Get()) provider->RegisterOnAdWatched(type, owner, std::move(listener));
}
void AdManager::DeregisterOnAdWatched(AdType type, const void* owner) {
    if (BaseAd* provider = ads.Get()) provider->DeregisterOnAdWatched(type, owner);
}
void AdManager::RegisterOnAdWatchFailed(AdType type, const void* owner, BaseAd::Listener listener) {
    if (BaseAd* provider = ads.Get()) provider->RegisterOnAdWatchFailed(type, owner, std::move(listener));
}
void AdManager::DeregisterOnWatchFailed(AdType type, const void* owner) {
    if (BaseAd* provider = ads.Get()) provider->DeregisterOnAdWatchFailed(type, owner);
}

BufferingScreen* AdManager::GetBufferingScreen() {
    GameplayUIManager* registry = GameplayUIManager::Instance();
    return registry == nullptr ? nullptr : registry->TryGet<BufferingScreen>();
}

engine::Routine AdManager::WaitAndForceHideBuffering() {
    engine::WaitSeconds wait(kBufferingHideSeconds);
    co_await wait;
    // The screen is looked up after the wait, since it may have appeared or gone in the meantime.
    if (BufferingScreen* screen = GetBufferingScreen()) screen->HideView();
}

void AdManager::LogAdCompleteAnalyticsEvent(const std::string& placementName, const std::string& location,
                                            AdType type) {
    // An interstitial request served by a rewarded ad is logged as rewarded, because ShowRewardAd
    // has changed its type.
    if (type == AdType::RewardedAd) AdAnalytics::RewardedAdCompleted(placementName, location);
    if (type == AdType::InterstitialAd) AdAnalytics::InterstitialAdCompleted(placementName, location);
}

}  // namespace game
