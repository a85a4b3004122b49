#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "game/MainGame/FX/CharacterRigContainer.h"
#include "game/MainGame/Systems/Orders/AllLevelDataSO.h"
#include "game/MainGame/Systems/Orders/OrderGenerationData.h"
#include "game/MainGame/Systems/Orders/ProgressController.h"

namespace game {

/// Everything the orders are built from: the order-level table, the
/// conditional orders, the XP gates and the customers' figures.
/// Loaded once and shared by every board entry.
struct OrdersContent {
    std::shared_ptr<const AllLevelDataSO> levels;
    std::shared_ptr<const OrderGenerationData> generation;
    std::vector<Progress> progressList;
    std::shared_ptr<const CharacterRigContainer> characterRigs;  // the customers' figures by type
    bool canShowFixOrders = true;

    /// Reads Orders/AllLevelDataSO, Orders/OrderGenerationData,
    /// Orders/ProgressController and Orders/CharacterRigContainer; throws engine::ContentError.
    static OrdersContent Load(const engine::ContentFolder& folder);
};

}  // namespace game
