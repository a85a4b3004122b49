#include "game/MainGame/Analytics/DiscoveryAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsManager.h"

namespace game {

void DiscoveryAnalyticsHandler::DiscoveryAvailable(const std::string& categoryId, const std::string& itemId,
                                                   int levelNo) {
    const std::string level = std::to_string(levelNo);
    AnalyticsManager::Send("Discovery_Available", {{"ItemId", itemId}, {"Level_No", level}});
    AnalyticsManager::SendDesign("Discovery_Available:" + categoryId + ":" + itemId + ":" + level);
}

void DiscoveryAnalyticsHandler::DiscoveryCollected(const std::string& categoryId, const std::string& itemId) {
    AnalyticsManager::Send("Discovery_Collected", {{"CategoryId", categoryId}, {"ItemId", itemId}});
    AnalyticsManager::SendDesign("Discovery_Collected:" + categoryId + ":" + itemId);
}

}  // namespace game
