#pragma once
#include "game/MainGame/Managers/Helpers/ComponentId.h"

namespace game {

/// One clip of a cinematic: its name (the key of the info), the clip that
/// follows it by itself ("None" or empty for none) and whether it loops.
struct CinematicAnimationInfo {
    ComponentId animationId;
    ComponentId nextAnimationId;
    bool isLoop = false;

    bool HasNext() const {
        return !nextAnimationId.stringId.empty() && !nextAnimationId.Equals(ComponentId::None);
    }
};

}  // namespace game
