#pragma once
#include <string>
#include <vector>

#include "game/MainGame/Shop/DealInfo.h"

namespace game {

/// The authored featured set: one discounted card at a time, taken in turn.
struct DealSO {
    std::string setId;
    std::string info;  // the card's line
    int intervalHours = 24;
    int discountPercent = 0;  // the sale label and the struck-out price; > 0
    std::vector<DealInfo> dealInfos;

    /// The deal at the position, or none outside the list.
    const DealInfo* GetDealInfo(int index) const {
        if (index < 0 || index >= static_cast<int>(dealInfos.size())) return nullptr;
        return &dealInfos[static_cast<size_t>(index)];
    }
};

}  // namespace game
