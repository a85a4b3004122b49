#pragma once
#include <memory>

#include "game/MainGame/LumaroMeta/Scripts/Tasks/AnimationClipData.h"

namespace game {

/// The story character's clips around one task: before its change and after it.
struct TaskAnimationData {
    int taskIndex = 0;
    std::shared_ptr<const AnimationClipData> preTaskAnimationClipData;   // may be none
    std::shared_ptr<const AnimationClipData> postTaskAnimationClipData;  // may be none
};

}  // namespace game
