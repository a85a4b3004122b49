#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Items/BaseItemPlayerData.h"

namespace game {

/// The saved record of a breakable source: the drops left in each stack,
/// which stack is current and when the running wait began. Written into the
/// board dictionary under the source's cell (or kept by the storage); base
/// fields first.
struct BreakableSourcePlayerData : BaseItemPlayerData {
    int currentStackIndex = 0;
    std::vector<int> stacksRemainCount;  // one entry per stack of the definition
    double lastItemSpawnTime = 0;        // saved moment the running wait began

    bool HasCurrentStack() const {
        return currentStackIndex >= 0 && currentStackIndex < static_cast<int>(stacksRemainCount.size());
    }
    int RemainItemOfCurrentStack() const {
        return HasCurrentStack() ? stacksRemainCount[static_cast<std::size_t>(currentStackIndex)] : 0;
    }
    bool IsItemInCurrentStack() const { return RemainItemOfCurrentStack() > 0; }
    bool IsLastStack() const { return static_cast<int>(stacksRemainCount.size()) == currentStackIndex + 1; }
    bool IsLastStackEmpty() const { return IsLastStack() && !IsItemInCurrentStack(); }
    void ReduceCurrentStackRemain() {
        if (HasCurrentStack()) stacksRemainCount[static_cast<std::size_t>(currentStackIndex)] -= 1;
    }
    void IncreaseCurrentStackIndex() {
        if (currentStackIndex < static_cast<int>(stacksRemainCount.size())) ++currentStackIndex;
    }
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BreakableSourcePlayerData, itemId, itemType,
                                                currentStackIndex, stacksRemainCount, lastItemSpawnTime)

}  // namespace game
