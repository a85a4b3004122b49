#pragma once
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Managers/Helpers/ComponentId.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// One authored order of an order level: who asks, for which items (an id
/// may repeat: each occurrence is one requested item) and what it pays.
/// A plain record inside LevelDataSO.
struct OrderData {
    std::string orderId;                   // unique across all levels
    ComponentId customerId;                // selects the customer's figure
    std::vector<ComponentId> ordersItems;  // not empty
    std::vector<RewardData> orderRewards;

    std::vector<RewardData> GetRewards() const { return orderRewards; }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OrderData, orderId, customerId, ordersItems, orderRewards)

/// One order level: its orders in the order they are offered and the
/// rewards paid once when it is completed. Part of AllLevelDataSO.
struct LevelDataSO {
    int levelNo = 0;  // its position in AllLevelDataSO::levels plus 1
    std::vector<OrderData> orders;
    std::vector<RewardData> levelRewards;
    int maxVisibleOrders = 1;  // orders shown at once when canShowFixOrders is on
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelDataSO, levelNo, orders, levelRewards, maxVisibleOrders)

}  // namespace game
