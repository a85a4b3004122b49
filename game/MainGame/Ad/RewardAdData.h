#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/MainGame/Ad/PendingAdEffect.h"
#include "game/MainGame/Ad/RewardAdPlaceType.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One request for a rewarded ad: where it was asked for, what the caller
/// grants, and its answers. Made by the caller for one call of
/// AdManager::ShowRewardedAd; callbacks reach their owner through a Weak.
/// At most one of the three actions runs, at most once.
struct RewardAdData {
    RewardAdPlaceType rewardAdPlace = RewardAdPlaceType::None;
    int rewardValue = 0;
    std::function<void()> adCompletedAction;  // the ad paid out: grant here; never inside the call
    std::function<void()> adFailedAction;     // no ad to show: runs inside the call; may be empty
    /// The ad was shown but ended without its reward (closed early, or it could
    /// not be displayed): put back what the request took away. May be empty.
    std::function<void()> adClosedAction;
    /// What adCompletedAction pays into the wallet, when it is the wallet's.
    /// Saved the moment the ad says its reward is earned, so a game killed
    /// before the close pays it at the next start; empty: nothing kept.
    std::vector<RewardData> walletRewards;
    /// What adCompletedAction does outside the wallet, kept the same way and
    /// done at the next start by the feature's applier
    /// (AdManager::RegisterPendingEffect); empty: nothing kept.
    PendingAdEffect pendingEffect;
    std::pair<std::string, std::string> keyValuePair;  // extra analytics detail, may be empty
    std::string location;                              // the analytics location
};

}  // namespace game
