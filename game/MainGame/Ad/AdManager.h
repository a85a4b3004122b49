#pragma once
#include <string_view>

#include "game/MainGame/Ad/RewardAdData.h"

namespace game {

/// Shows rewarded ads. This desktop build has no ad network: requests go to
/// the simulated engine::RewardedAdService, which completes, fails or has no
/// fill as tests and scripts choose. Static, one for the process; the ads
/// subsystem replaces the simulation with its mediation.
class AdManager final {
public:
    /// False makes every ad fail whatever the service would answer; tests and
    /// the debug tools use it. Back to true on a game restart.
    static inline bool simulateSuccess = true;

    /// Answers through exactly one of the request's callbacks. Only an ad
    /// watched to its end raises WatchAds (value 1) on the action bus, before
    /// adCompletedAction runs; a failed ad or one with no fill raises nothing
    /// and runs adFailedAction when set (counting an ad nobody watched would
    /// pay daily tasks for nothing).
    static void ShowRewardedAd(const RewardAdData& data, std::string_view adName);

    static int ShownCount() { return shownCount_; }  // requests since start

private:
    static inline int shownCount_ = 0;
};

}  // namespace game
