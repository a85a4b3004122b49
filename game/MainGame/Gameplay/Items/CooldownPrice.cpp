/*
 * Prices cooldown skips and ad cuts in integer arithmetic, widening products to 64 bits before
 * dividing.
 */
#include "game/MainGame/Gameplay/Items/CooldownPrice.h"

#include <algorithm>
#include <cstdint>

namespace game {

int CooldownPrice::SkipCost(int secondsLeft, int stepSeconds, int fullCost) {
    if (secondsLeft <= 60) return 1;
    if (stepSeconds <= 0) return fullCost;  // nothing to scale by
    const std::int64_t rounded = secondsLeft % 60 == 0 ? secondsLeft : (secondsLeft / 60) * 60 + 60;
    // With 90 seconds left of a 100-second step, rounded is 120 and share is 100, so a full cost
    // of 50 stays 50.
    const std::int64_t share = std::min<std::int64_t>(rounded, stepSeconds);
    return static_cast<int>(static_cast<std::int64_t>(fullCost) * share / stepSeconds);
}

int CooldownPrice::FreeLastMinuteSkipCost(int secondsLeft, int stepSeconds, int fullCost) {
    if (secondsLeft <= 60) return 0;
    if (stepSeconds <= 0) return fullCost;
    const std::int64_t rounded = secondsLeft % 60 == 0 ? secondsLeft : (secondsLeft / 60) * 60 + 60;
    // The same 90, 100 and 50 give 60 here.
    return static_cast<int>(static_cast<std::int64_t>(fullCost) * rounded / stepSeconds);
}

float CooldownPrice::AdCut(int stepSeconds, int percent, AdCutKind kind) {
    const std::int64_t product = static_cast<std::int64_t>(stepSeconds) * percent;
    // 75 seconds at 30 percent give 22 here, 22.5 below.
    if (kind == AdCutKind::WholeSeconds) return static_cast<float>(product / 100);
    return static_cast<float>(product) / 100.0f;
}

}  // namespace game
