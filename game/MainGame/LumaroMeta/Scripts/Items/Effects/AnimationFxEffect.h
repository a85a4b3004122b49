#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/MainGame/LumaroMeta/Scripts/Items/ItemFxEffectBase.h"

namespace game {

/// Plays one animator state and ends once its clip has played through or the
/// animator left the state. Never hangs: a state that is not entered within
/// 1000 frames, or a clip that has not played through within 3000, ends the
/// effect with an error in the log. Its wait runs on the effect's own object.
class AnimationFxEffect final : public ItemFxEffectBase {
public:
    static constexpr float CLAMP = 0.7f;  // the shortest time GetAnimationTime reports, seconds

    std::string clipName;  // the animator state and its clip
    engine::Weak<engine::Animator> targetAnimator;
    engine::RoutineHandle routine;  // the running wait
    int animatorStateHash = 0;      // of clipName; set by Init

    void Init() override;
    void PlayEffect() override;
    /// Seconds the clip runs, at least CLAMP; 0 without an animator or such a clip.
    float GetAnimationTime() const;

private:
    engine::Routine WaitForClip();
};

}  // namespace game
