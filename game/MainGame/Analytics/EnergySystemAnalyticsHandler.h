#pragma once

namespace game {

/// The energy purchase events: energy bought with gems or with an ad.
/// Program-wide, no state; sent through the AnalyticsManager.
class EnergySystemAnalyticsHandler final {
public:
    static void EnergyPurchasedWithGem(int level);  // "Energy_Purchased_Gem" with the experience level
    static void EnergyPurchasedWithAd(int level);   // "Energy_Purchased_Ad" with the experience level
};

}  // namespace game
