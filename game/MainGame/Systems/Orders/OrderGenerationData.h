#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Systems/Orders/OrderData.h"

namespace game {

/// One item id that gets a conditional order, and that order's one reward.
struct GenerativeOrderData {
    ComponentId itemId;
    RewardData reward;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GenerativeOrderData, itemId, reward)

/// The conditional orders: from an XP level on, an item id the player has
/// had gets an order of its own. Read from content/Orders/OrderGenerationData.json.
struct OrderGenerationData {
    int unlockLevel = 1;  // XP level
    std::vector<GenerativeOrderData> generativeOrders;
    std::vector<ComponentId> characters;  // not empty when generativeOrders is not

    /// The order for itemId (first entry with that id), with a random
    /// customer from characters; false when no entry has the id.
    bool TryGetOrderData(const std::string& itemId, const std::string& orderId, OrderData& data) const;
    const ComponentId& GetRandomCharacter() const;

    static std::shared_ptr<const OrderGenerationData> Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OrderGenerationData, unlockLevel, generativeOrders,
                                                characters)

}  // namespace game
