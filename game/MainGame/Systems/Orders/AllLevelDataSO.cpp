/*
 * Reads the whole level table and refuses it at the first broken rule, so code holding the
 * returned pointer can rely on consecutive level numbers, at least one visible order per level and
 * unique, non-empty order ids. The checks run on a local table, which becomes const and shared
 * once the last one passes.
 */
#include "game/MainGame/Systems/Orders/AllLevelDataSO.h"

#include <set>
#include <string>

#include "engine/content/ContentError.h"

namespace game {

std::shared_ptr<const AllLevelDataSO> AllLevelDataSO::Load(const engine::ContentFile& file) {
    AllLevelDataSO table = file.Read<AllLevelDataSO>();
    if (table.levels.empty()) throw engine::ContentError(file.Name(), "levels", "is empty");
    if (table.customers.empty()) throw engine::ContentError(file.Name(), "customers", "is empty");
    std::set<std::string> ids;
    for (std::size_t l = 0; l < table.levels.size(); ++l) {
        const LevelDataSO& level = table.levels[l];
        std::string field = "levels[" + std::to_string(l) + "]";
        // The number must follow the position: levels[0] is 1, levels[4] is 5. GetCurrentLevelData
        // depends on this when it subtracts 1 from a level number to get an index.
        if (level.levelNo != static_cast<int>(l) + 1)
            throw engine::ContentError(file.Name(), field + ".levelNo", "must be " + std::to_string(l + 1));
        if (level.maxVisibleOrders < 1)
            throw engine::ContentError(file.Name(), field + ".maxVisibleOrders", "must be at least 1");
        for (std::size_t o = 0; o < level.orders.size(); ++o) {
            const OrderData& order = level.orders[o];
            std::string orderField = field + ".orders[" + std::to_string(o) + "]";
            if (order.orderId.empty())
                throw engine::ContentError(file.Name(), orderField + ".orderId", "is empty");
            // insert reports false for an id already in the set, and the set spans all levels.
            if (!ids.insert(order.orderId).second)
                throw engine::ContentError(file.Name(), orderField + ".orderId",
                                           "repeats \"" + order.orderId + "\"");
            if (order.ordersItems.empty())
                throw engine::ContentError(file.Name(), orderField + ".ordersItems", "is empty");
        }
    }
    return std::make_shared<const AllLevelDataSO>(std::move(table));
}

}  // namespace game
