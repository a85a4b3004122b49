#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The Treasure Hunt's events. Its eligibility is sent once per install:
/// the preference "TreasureHuntEligible" remembers it.
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class TreasureHuntAnalyticsHandler final : public Manager<TreasureHuntAnalyticsHandler> {
public:
    static constexpr const char* ELIGIBLE_KEY = "TreasureHuntEligible";

    /// the first call of an install only
    static void TreasureHunt_Eligible();
    /// cardNo from 0; reported from 1
    static void TreasureHunt_Claimed(int cardNo);
    static void TreasureHunt_Full_Claimed();
    static void TreasureHunt_AdAttempt(int cardNo);
    static void TreasureHunt_AdSuccess(int cardNo);
    static void TreasureHunt_Repeat_Engage();
};

}  // namespace game
