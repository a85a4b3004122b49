/*
 * Builds an order for a single item from the authored table, drawing its customer at random. Load
 * checks the table once, so the draw can count on a filled character list.
 */
#include "game/MainGame/Systems/Orders/OrderGenerationData.h"

#include "engine/content/ContentError.h"
#include "game/MainGame/Managers/Helpers/Extensions.h"

namespace game {

bool OrderGenerationData::TryGetOrderData(const std::string& itemId, const std::string& orderId,
                                          OrderData& data) const {
    for (const GenerativeOrderData& entry : generativeOrders) {
        if (entry.itemId.stringId != itemId) continue;
        // Only the customer varies between calls; item and reward come from the entry. When no
        // entry matches, data keeps what the caller had in it.
        data = OrderData{orderId, GetRandomCharacter(), {entry.itemId}, {entry.reward}};
        return true;
    }
    return false;
}

const ComponentId& OrderGenerationData::GetRandomCharacter() const {
    return Extensions::GetRandomElement(characters);
}

std::shared_ptr<const OrderGenerationData> OrderGenerationData::Load(const engine::ContentFile& file) {
    OrderGenerationData data = file.Read<OrderGenerationData>();
    // An empty character list is accepted when there are no generative orders, because then
    // TryGetOrderData never gets as far as drawing a customer.
    if (!data.generativeOrders.empty() && data.characters.empty())
        throw engine::ContentError(file.Name(), "characters", "is empty");
    return std::make_shared<const OrderGenerationData>(std::move(data));
}

}  // namespace game
