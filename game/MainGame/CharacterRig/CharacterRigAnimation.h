#pragma once
#include "engine/core/Weak.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"

namespace game {

/// A character on a canvas: an order card's customer, a dialogue's speaker.
/// Its skeleton is a SkeletonGraphic, drawn in its object's rectangle.
class CharacterRigAnimation final : public CharacterSkeletonAnimation {
public:
    engine::Weak<engine::SkeletonGraphic> skeletonGraphic;

    engine::SkeletonComponent* GetISkeletonAnimation() const override { return skeletonGraphic.Get(); }
    void SetAnimation(const std::string& animationName, bool loop, int trackIndex) override;
    void BindSkeleton(engine::SkeletonComponent& skeleton) override {
        skeletonGraphic = dynamic_cast<engine::SkeletonGraphic*>(&skeleton);
    }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterRigAnimation>(*this);
    }
};

}  // namespace game
