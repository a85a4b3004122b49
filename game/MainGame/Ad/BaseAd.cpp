/*
 * Keeps the callbacks of the pending rewarded and interstitial showing, plus the listener lists
 * per ad kind, and turns the end of a showing into calls on both. A Show method stores the
 * callbacks; an outcome method later moves the answer out, so one showing is answered at most
 * once, and then runs that kind's listeners. Success is answered from a coroutine after a short
 * wait, a failure inside the call. These calls run behind an exception guard, and one that throws
 * ends the chain it belongs to.
 */
#include "game/MainGame/Ad/BaseAd.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "game/MainGame/Analytics/AdAnalytics.h"

namespace game {
namespace {

constexpr double kAnswerDelaySeconds = 0.1;

}  // namespace

void BaseAd::Initialize(std::function<void(bool)> onInit) {
    // Only stored here; MediationAd takes it out and runs it with true once its consent step is
    // over.
    onInitDone = std::move(onInit);
}

void BaseAd::ShowInterstitial(std::function<void(bool)> closeAction, const std::string& placement,
                              std::function<void()> onEnded) {
    // Both ad kinds write this one name, so a load reported later is logged under the latest
    // placement of either kind.
    rewardedAdPlacementID = placement;
    interstitialCloseAction = std::move(closeAction);
    interstitialEndedAction = std::move(onEnded);
}

void BaseAd::OnInterstitialLoadSuccess() {
    AdAnalytics::InterstitialAdLoaded(rewardedAdPlacementID);
    OnAdLoad(AdType::InterstitialAd);
}

void BaseAd::OnInterstitialClose() {
    // The showing that closed is the one answered, whatever is asked for in the meantime.
    std::function<void(bool)> action = std::exchange(interstitialCloseAction, nullptr);
    // A normal close rules out the ended action, so it is dropped before anything else can run it.
    interstitialEndedAction = nullptr;
    RunLater(kAnswerDelaySeconds, [this, action = std::move(action)] {
        // An action that throws ends the work here and the watched listeners are not told; with no
        // action stored they still run.
        if (action && !RunGuarded([&action] { action(true); }, "interstitial close action")) return;
        OnAdWatched(AdType::InterstitialAd);
    });
}

void BaseAd::ShowRewardedVideo(std::function<void(bool)> callback, const std::string& placement,
                               std::function<void()> onEnded) {
    rewardedAdPlacementID = placement;
    rewardedAdAction = std::move(callback);
    rewardedAdEndedAction = std::move(onEnded);
}

void BaseAd::OnRewardedVideoLoadSuccess() {
    AdAnalytics::RewardedAdLoaded(rewardedAdPlacementID);
    OnAdLoad(AdType::RewardedAd);
}

void BaseAd::OnRewardAdShowSuccess() {
    std::function<void(bool)> action = std::exchange(rewardedAdAction, nullptr);
    rewardedAdEndedAction = nullptr;
    RunLater(kAnswerDelaySeconds, [this, action = std::move(action)] {
        if (action && !RunGuarded([&action] { action(true); }, "rewarded ad action")) return;
        OnAdWatched(AdType::RewardedAd);
    });
}

void BaseAd::OnRewardAdShowFail() {
    std::function<void(bool)> action = std::exchange(rewardedAdAction, nullptr);
    rewardedAdEndedAction = nullptr;
    // The caller hears false before the listeners do, and both happen before this method returns.
    if (action && !RunGuarded([&action] { action(false); }, "rewarded ad action")) return;
    OnAdWatchFailed(AdType::RewardedAd);
}

void BaseAd::Register(ListenerLists& lists, AdType type, const void* owner, Listener listener) {
    std::vector<Entry>& list = lists[type];
    bool listed = std::any_of(list.begin(), list.end(), [owner](const Entry& e) { return e.owner == owner; });
    // A second registration by the same owner is dropped together with its new listener; to change
    // a listener the owner has to deregister first.
    if (!listed) list.push_back({owner, std::move(listener)});
}

void BaseAd::Deregister(ListenerLists& lists, AdType type, const void* owner) {
    std::vector<Entry>& list = lists[type];
    // An owner that is not listed leaves the list as it was.
    list.erase(std::remove_if(list.begin(), list.end(), [owner](const Entry& e) { return e.owner == owner; }),
               list.end());
}

void BaseAd::Run(ListenerLists& lists, AdType type, const char* what) {
    // A copy: a listener may register or leave while the list runs.
    std::vector<Entry> list = lists[type];
    // With owners A, B and C, a throw in B means C is not called. An owner removed by an earlier
    // listener still gets this call, and one added during the run waits for the next.
    for (const Entry& entry : list)
        if (entry.listener && !RunGuarded(entry.listener, what)) return;
}

void BaseAd::RegisterOnAdLoad(AdType type, const void* owner, Listener listener) {
    Register(onAdLoadEvent, type, owner, std::move(listener));
}
void BaseAd::DeregisterOnAdLoad(AdType type, const void* owner) {
    Deregister(onAdLoadEvent, type, owner);
}
void BaseAd::RegisterOnAdWatched(AdType type, const void* owner, Listener listener) {
    Register(onAdWatchedEvent, type, owner, std::move(listener));
}
void BaseAd::DeregisterOnAdWatched(AdType type, const void* owner) {
    Deregister(onAdWatchedEvent, type, owner);
}
void BaseAd::RegisterOnAdWatchFailed(AdType type, const void* owner, Listener listener) {
    Register(onAdWatchFailed, type, owner, std::move(listener));
}
void BaseAd::DeregisterOnAdWatchFailed(AdType type, const void* owner) {
    Deregister(onAdWatchFailed, type, owner);
}

void BaseAd::OnAdLoad(AdType type) {
    Run(onAdLoadEvent, type, "ad load listener");
}
void BaseAd::OnAdWatched(AdType type) {
    Run(onAdWatchedEvent, type, "ad watched listener");
}
void BaseAd::OnAdWatchFailed(AdType type) {
    Run(onAdWatchFailed, type, "ad watch-failed listener");
}

void BaseAd::RunLater(double seconds, std::function<void()> work) {
    StartCoroutine(WaitAndRun(seconds, std::move(work)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned; a
// reference to work could dangle by then.
engine::Routine BaseAd::WaitAndRun(double seconds, std::function<void()> work) {
    engine::WaitSeconds wait(seconds);
    co_await wait;
    // Nothing is caught here, so work that can throw has to use RunGuarded itself.
    work();
}

bool BaseAd::RunGuarded(const std::function<void()>& work, const char* what) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ads: the ") + what + " failed: " + error.what());
    } catch (...) {
        engine::Log::Error(std::string("ads: the ") + what + " failed");
    }
    return false;
}

}  // namespace game
