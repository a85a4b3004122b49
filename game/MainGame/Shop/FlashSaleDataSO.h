#pragma once
#include <vector>

#include "game/MainGame/Shop/FlashSaleDealsDataSO.h"

namespace game {

/// The authored flash sale: how many cards it shows, its period and its sets
/// (at least totalDeals of them).
struct FlashSaleDataSO {
    int totalDeals = 0;
    int refreshTimeInHour = 0;
    std::vector<FlashSaleDealsDataSO> flashSaleDealsDatas;
};

}  // namespace game
