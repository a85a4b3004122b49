#pragma once
#include <vector>

#include "game/MainGame/LumaroMeta/Scripts/Character/TaskAnimationData.h"

namespace game {

/// A scenario's character clips by task, at the address "char" + N + "_animations_data".
struct CharacterAnimationDataSO {
    std::vector<TaskAnimationData> taskAnimationsData;
};

}  // namespace game
