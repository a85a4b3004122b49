#pragma once
#include <vector>

#include "engine/json/Json.h"

namespace game {

/// One price step of the bubbles: once more than bubbleCount bubbles were
/// made in this run, a bubble holding an item of level L costs
/// unlockCost[L - 1] gems. Part of BubbleDataSO and of its remote record.
struct BubbleUnlockData {
    int bubbleCount = 0;
    std::vector<int> unlockCost;  // gems, indexed by item level - 1
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BubbleUnlockData, bubbleCount, unlockCost)

}  // namespace game
