#include "game/MainGame/Analytics/EnergySystemAnalyticsHandler.h"

#include <string>

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {

void EnergySystemAnalyticsHandler::EnergyPurchasedWithGem(int level) {
    AnalyticsManager::Send("Energy_Purchased_Gem", {{"XP_Level", std::to_string(level)}});
}

void EnergySystemAnalyticsHandler::EnergyPurchasedWithAd(int level) {
    AnalyticsManager::Send("Energy_Purchased_Ad", {{"XP_Level", std::to_string(level)}});
}

}  // namespace game
