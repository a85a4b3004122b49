#pragma once
#include <string>

#include "engine/core/Weak.h"
#include "engine/math/Vector.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonRenderSeparator.h"
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"

namespace game {

/// A character in the story's world: a SkeletonAnimation, optionally split
/// into part renderers by a SkeletonRenderSeparator so props can sit between
/// its parts. Initialize places and scales the skeleton, puts it back in its
/// setup pose and makes its parts react to masks.
class CharacterRigAnimationNonUI final : public CharacterSkeletonAnimation {
public:
    engine::Weak<engine::SkeletonAnimation> skeletonAnimation;
    std::string maskInteractionId;  // an int shader property; empty: no mask reaction
    int characterScale = 1;         // uniform local scale of the skeleton
    engine::Vector3 characterPosition;

    engine::SkeletonAnimation* SkeletonAnimation() const { return skeletonAnimation.Get(); }
    engine::SkeletonComponent* GetISkeletonAnimation() const override { return skeletonAnimation.Get(); }
    void SetAnimation(const std::string& animationName, bool loop, int trackIndex) override;
    void BindSkeleton(engine::SkeletonComponent& skeleton) override {
        skeletonAnimation = dynamic_cast<engine::SkeletonAnimation*>(&skeleton);
    }

    /// Finds the separator, then SetupCharacterTransform, ReloadCharacterRig, SetMaskingProperties.
    void Initialize() override;
    /// Every part renderer (and the unsplit skeleton) takes the layer and order.
    void SetSortingLayer(const std::string& sortingLayerName, int sortingOrder) override;
    void SetupCharacterTransform();
    /// Setup pose, no tracks, and the skeleton's object switched off and on.
    void ReloadCharacterRig();
    void SetMaskingProperties();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterRigAnimationNonUI>(*this);
    }

private:
    engine::Weak<engine::SkeletonRenderSeparator> _renderSeparator;
};

}  // namespace game
