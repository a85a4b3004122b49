/*
 * Builds one analytics event for a discovery item becoming available and one for its collection,
 * each as a chain ending in Send. Both methods keep no state, so nothing here holds back a
 * repeated call.
 */
#include "game/MainGame/Analytics/DiscoveryAnalyticsHandler.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void DiscoveryAnalyticsHandler::DiscoveryAvailable(const std::string& categoryId, const std::string& itemId,
                                                   int levelNo) {
    AnalyticsEvent("Discovery_Available")
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Send(AnalyticsEvent::Join("Discovery_Available", {categoryId, itemId, std::to_string(levelNo)}));
}

// Unlike the available event, this one carries the category as a parameter, takes no level and
// passes no id to Send.
void DiscoveryAnalyticsHandler::DiscoveryCollected(const std::string& categoryId, const std::string& itemId) {
    AnalyticsEvent("Discovery_Collected")
        .Add(CommonAnalyticsConstants::CATEGORY_ID, categoryId)
        .Add(CommonAnalyticsConstants::ITEM_ID, itemId)
        .Send();
}

}  // namespace game
