#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"

namespace game {

/// Plays the story character's clips on its skeletal figure. Sits on the
/// character's object beside Character, which hands it the figure.
class CharacterAnimator final : public engine::Behaviour {
public:
    static constexpr const char* IdleNormalAnimationId = "Idle_Normal";
    static constexpr const char* IdleSadAnimationId = "Idle_Sad";

    int _scenarioIndex = 0;
    engine::Weak<CharacterSkeletonAnimation> _skeletonAnimation;

    /// The opening look of a new scenario: the sad idle clip, looping.
    void PlayInitialAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterAnimator>(*this);
    }
};

}  // namespace game
