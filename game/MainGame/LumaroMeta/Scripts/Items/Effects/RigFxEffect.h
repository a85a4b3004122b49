#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/rig/SkeletonAnimation.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// Plays one skeletal animation once and ends after its length. The wait
/// runs on the effect's own object.
class RigFxEffect final : public ItemFxEffectBase {
public:
    engine::Weak<engine::SkeletonAnimation> skeletonAnimation;
    std::string animationId;
    engine::RoutineHandle routine;  // the running wait
    float duration = 0.0f;          // seconds; the animation's length, set by Init

    void Init() override;
    void PlayEffect() override;

private:
    engine::Routine WaitForAnimation();
};

}  // namespace game
