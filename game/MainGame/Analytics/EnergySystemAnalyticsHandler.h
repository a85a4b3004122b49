#pragma once
#include <string>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The energy purchase events; their ids join name and level with " : ".
/// One per run, on the analytics
/// object of the start-up scene; the helpers are static and work without it.
class EnergySystemAnalyticsHandler final : public Manager<EnergySystemAnalyticsHandler> {
public:
    static void EnergyPurchasedWithGem(int levelNo);
    static void EnergyPurchasedWithAd(int levelNo);
};

}  // namespace game
