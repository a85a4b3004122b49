#include "game/MainGame/Gameplay/Items/Special/SpecialItemClock.h"

#include <algorithm>
#include <cmath>

#include "game/MainGame/Gameplay/Items/CooldownPrice.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/TimeExtensions.h"

namespace game {

double SpecialItemClock::NowMoment() {
    return TimeExtensions::GetTotalSeconds(CustomTime::UtcNow());
}

int SpecialItemClock::RemainingSeconds(double clickedTime, int cooldownSeconds) {
    // A clock set back never makes a timer longer than itself, and one far
    // ahead never overflows.
    const double elapsed = std::max(0.0, std::trunc(NowMoment() - clickedTime));
    const double left = static_cast<double>(cooldownSeconds) - std::min(elapsed, 4.0e9);
    return static_cast<int>(std::max(left, -1.0e9));
}

RewardData SpecialItemClock::SkipCost(const RewardData& fullPrice, int secondsLeft, int cooldownSeconds) {
    return RewardData(fullPrice.rewardId,
                      CooldownPrice::SkipCost(secondsLeft, cooldownSeconds, fullPrice.quantity));
}

}  // namespace game
