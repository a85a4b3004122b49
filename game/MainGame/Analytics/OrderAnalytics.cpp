/*
 * Reports a served customer order with its level and order id, sending one event for each call and
 * keeping no record.
 */
#include "game/MainGame/Analytics/OrderAnalytics.h"

#include "game/MainGame/Analytics/AnalyticsEvent.h"
#include "game/MainGame/Analytics/CommonAnalyticsConstants.h"

namespace game {

void OrderAnalytics::CustomerOrderServed(int levelNo, const std::string& orderID) {
    AnalyticsEvent("Customer_Order_Served")
        .Add(CommonAnalyticsConstants::LEVEL_NO, levelNo)
        .Add(CommonAnalyticsConstants::ORDER_ID, orderID)
        .Send();
}

}  // namespace game
