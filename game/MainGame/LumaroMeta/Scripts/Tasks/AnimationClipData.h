#pragma once
#include <memory>

#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One clip of the story character: the skeleton animation to play, whether
/// it loops, whether it becomes the scenario's saved default, and the clip
/// that follows it.
struct AnimationClipData {
    ComponentId Id;  // the skeleton animation's name
    bool IsLooping = false;
    bool isChangeSaveState = false;
    std::shared_ptr<const AnimationClipData> animationClipData;  // played next; may be none
    float overriddenTime = 0.0f;  // seconds it counts as playing; 0 = its own length
};

}  // namespace game
