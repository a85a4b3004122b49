#include "game/MainGame/Analytics/CurrencyAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {

void CurrencyAnalyticsHandler::GemSpent(const std::string& location, int levelNo) {
    const std::string level = std::to_string(levelNo);
    AnalyticsManager::Send("Gem_Spent", {{"Location", location}, {"Level_No", level}});
    AnalyticsManager::SendDesign("Gem_Spent:" + location + ":" + level);
}

}  // namespace game
