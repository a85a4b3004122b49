#pragma once
#include <string>
#include <vector>

#include "game/MainGame/Shop/DealInfo.h"

namespace game {

/// One authored deal set of the flash sale; card i shows a deal of set i.
struct FlashSaleDealsDataSO {
    std::string setId;
    int startingIndex = 0;  // where a new schedule entry starts
    std::vector<DealInfo> flashSaleDealInfos;

    const DealInfo& GetDealInfo(int index) const { return flashSaleDealInfos.at(static_cast<size_t>(index)); }
};

}  // namespace game
