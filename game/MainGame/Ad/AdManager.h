#pragma once
#include <string_view>

#include "game/MainGame/Ad/RewardAdData.h"

namespace game {

/// Shows rewarded ads. This desktop build has no ad network: every request
/// completes at once, inside the call, and is logged. Static, one for the
/// process; the ads subsystem replaces the simulation with its mediation.
class AdManager final {
public:
    /// The simulated answer; tests and the debug tools set it to false to see
    /// a failed ad. Back to true on a game restart.
    static inline bool simulateSuccess = true;

    /// Answers through exactly one of the request's callbacks. On success it
    /// first raises WatchAds (value 1) on the action bus, then runs
    /// adCompletedAction; on failure it raises nothing and runs adFailedAction
    /// when set.
    static void ShowRewardedAd(const RewardAdData& data, std::string_view adName);

    static int ShownCount() { return shownCount_; }  // requests since start

private:
    static inline int shownCount_ = 0;
};

}  // namespace game
