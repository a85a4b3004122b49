/*
 * Reports an energy purchase paid with gems or with an ad, giving the level both as a parameter
 * and inside the id.
 */
#include "game/MainGame/Analytics/EnergySystemAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void EnergySystemAnalyticsHandler::EnergyPurchasedWithGem(int levelNo) {
    // Level 7 gives the id "Energy_Purchased_Gem : 7"; the blanks around the colon are part of it.
    AnalyticsEvent("Energy_Purchased_Gem")
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send("Energy_Purchased_Gem : " + std::to_string(levelNo));
}

void EnergySystemAnalyticsHandler::EnergyPurchasedWithAd(int levelNo) {
    AnalyticsEvent("Energy_Purchased_Ad")
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send("Energy_Purchased_Ad : " + std::to_string(levelNo));
}

}  // namespace game
