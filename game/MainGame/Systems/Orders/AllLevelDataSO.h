#pragma once
#include <memory>
#include <vector>

#include "engine/content/ContentFile.h"
#include "game/MainGame/Systems/Orders/OrderData.h"

namespace game {

/// The whole order-level table, read from content/Orders/AllLevelDataSO.json:
/// order level n is levels[n - 1]; customers are the types a replacement
/// customer is drawn from. Shared and immutable once loaded.
struct AllLevelDataSO {
    std::vector<LevelDataSO> levels;
    std::vector<ComponentId> customers;

    /// Throws engine::ContentError naming the asset and the field: no levels,
    /// a levelNo out of place, an order without id or items, a repeated order
    /// id (ids are unique across all levels, so an order left standing from
    /// one level is never offered again by the next), no customers.
    static std::shared_ptr<const AllLevelDataSO> Load(const engine::ContentFile& file);
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AllLevelDataSO, levels, customers)

}  // namespace game
