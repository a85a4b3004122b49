#pragma once
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"

namespace game {

/// Bursts a gift box open: plays its blast state on the box's animator.
class GiftboxAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::Animator> _giftboxAnimator;
    std::string blastAnimationID = "Blast";

    void PlayBlastAnimation() {
        if (engine::Animator* animator = _giftboxAnimator.Get()) animator->Play(blastAnimationID);
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<GiftboxAnimation>(*this);
    }
};

}  // namespace game
