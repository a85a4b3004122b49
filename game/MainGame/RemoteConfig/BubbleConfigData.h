#pragma once
#include <vector>

#include "engine/json/Json.h"
#include "game/MainGame/Gameplay/Bubble/BubbleUnlockData.h"

namespace game {

/// The bubbles' remote price table.
struct BubbleConfigData {
    bool isEnable = false;
    std::vector<BubbleUnlockData> unlockData;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BubbleConfigData, isEnable, unlockData)

}  // namespace game
