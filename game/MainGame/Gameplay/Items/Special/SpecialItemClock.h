#pragma once
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// The unlock clock the special and timer-special items share: saved
/// moments on the game clock, the seconds left of a timer started at a
/// saved moment, and the skip price of what is left. Stateless.
class SpecialItemClock final {
public:
    /// Now as a saved moment: whole seconds since 2022-05-05 on the game clock.
    static double NowMoment();
    /// cooldownSeconds less the whole seconds since clickedTime; at or below 0 when the time is up.
    static int RemainingSeconds(double clickedTime, int cooldownSeconds);
    /// The price of skipping with secondsLeft of cooldownSeconds, in the full price's currency.
    static RewardData SkipCost(const RewardData& fullPrice, int secondsLeft, int cooldownSeconds);
};

}  // namespace game
