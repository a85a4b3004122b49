#pragma once
#include <functional>
#include <string>
#include <utility>

#include "game/MainGame/Ad/RewardAdPlaceType.h"

namespace game {

/// One request for a rewarded ad: where it was asked for, what the caller
/// grants, and the two answers. Made by the caller for one call of
/// AdManager::ShowRewardedAd; callbacks reach their owner through a Weak.
struct RewardAdData {
    RewardAdPlaceType rewardAdPlace = RewardAdPlaceType::None;
    int rewardValue = 0;
    std::function<void()> adCompletedAction;           // the ad was watched to its end
    std::function<void()> adFailedAction;              // may be empty
    std::pair<std::string, std::string> keyValuePair;  // extra analytics detail, may be empty
    std::string location;                              // the analytics location
};

}  // namespace game
