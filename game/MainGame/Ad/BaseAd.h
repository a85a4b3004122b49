#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/MainGame/Ad/AdType.h"

namespace game {

/// The ad provider as the ad requests see it: one step per moment of the
/// rewarded and interstitial life cycle, and three listener lists per ad
/// kind. The base keeps the pending callbacks and does the shared steps
/// (the 0.1 s deferred answers, the "loaded" analytics); a concrete adapter
/// on the same object as AdManager drives a network. Lives for the run.
class BaseAd : public engine::Behaviour {
public:
    using Listener = std::function<void()>;

    std::function<void(bool)> rewardedAdAction;         // the pending rewarded showing's answer
    std::function<void(bool)> interstitialCloseAction;  // the pending interstitial's answer
    /// The pending showing ended without paying (closed early, not displayed).
    std::function<void()> rewardedAdEndedAction;
    std::function<void()> interstitialEndedAction;  // the pending interstitial could not be displayed
    std::string rewardedAdPlacementID = "None";     // the latest showing's placement name
    std::function<void(bool)> onInitDone;

    virtual void Initialize(std::function<void(bool)> onInit);
    virtual bool IsInitialize() const { return true; }
    virtual void LoadInterstitial() {}
    /// onEnded runs instead of closeAction when the interstitial cannot be displayed.
    virtual void ShowInterstitial(std::function<void(bool)> closeAction, const std::string& placement,
                                  std::function<void()> onEnded = {});
    virtual void OnInterstitialLoadSuccess();
    virtual void OnInterstitialLoadFail() {}
    virtual void OnInterstitialClose();  // 0.1 s later: the close action with true, then the listeners
    virtual bool IsInterstitialAvailable() const { return false; }
    /// onEnded runs instead of callback when the showing ends without its reward.
    virtual void ShowRewardedVideo(std::function<void(bool)> callback, const std::string& placement,
                                   std::function<void()> onEnded = {});
    virtual void LoadRewardedVideo() {}
    virtual void OnRewardedVideoLoadFail() {}
    virtual void OnRewardedVideoLoadSuccess();
    virtual bool IsRewardedVideoAvailable() const { return false; }
    virtual void OnRewardAdShowSuccess();  // 0.1 s later: the callback with true, then the listeners
    virtual void OnRewardAdShowFail();     // the callback with false, then the watch-failed listeners
    virtual void LoadBanner() {}
    virtual void OnBannerLoadSuccess() {}
    virtual void OnBannerLoadFail() {}
    virtual bool IsBannerAvailable() const { return false; }
    virtual AdType GetHighestCMPAdType() const { return AdType::RewardedAd; }
    virtual void DestroyObject() {}

    /// A listener is known by its owner: registering an owner twice keeps the first.
    void RegisterOnAdLoad(AdType type, const void* owner, Listener listener);
    void DeregisterOnAdLoad(AdType type, const void* owner);
    void RegisterOnAdWatched(AdType type, const void* owner, Listener listener);
    void DeregisterOnAdWatched(AdType type, const void* owner);
    void RegisterOnAdWatchFailed(AdType type, const void* owner, Listener listener);
    void DeregisterOnAdWatchFailed(AdType type, const void* owner);
    /// Run that kind's list in order; a listener that throws is logged and ends the run.
    void OnAdLoad(AdType type);
    void OnAdWatched(AdType type);
    void OnAdWatchFailed(AdType type);

protected:
    struct Entry {
        const void* owner = nullptr;
        Listener listener;
    };
    using ListenerLists = std::map<AdType, std::vector<Entry>>;

    /// Runs work after seconds of game time; stops with this behaviour.
    void RunLater(double seconds, std::function<void()> work);
    /// Runs work; an exception is logged as an error and answers false.
    static bool RunGuarded(const std::function<void()>& work, const char* what);

    ListenerLists onAdLoadEvent, onAdWatchedEvent, onAdWatchFailed;

private:
    static void Register(ListenerLists& lists, AdType type, const void* owner, Listener listener);
    static void Deregister(ListenerLists& lists, AdType type, const void* owner);
    static void Run(ListenerLists& lists, AdType type, const char* what);
    engine::Routine WaitAndRun(double seconds, std::function<void()> work);
};

}  // namespace game
