#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// A popup's character with four moments, all on track 0: in, an action
/// that settles into idle, idle, and out (which then hides the figure).
class RigCharacterPopupAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::SkeletonGraphic> charactorToAnimate;
    std::string inAnimId, actionToPerformAnimId, idleAnimId, outAnimationId;
    engine::Weak<engine::RectTransform> characterParent;

    void PlayInAnimation();
    /// Plays in first when in is not what plays now; idle follows the action's clip.
    void PlayActionToPerformAnimation();
    void PlayIdleAnimation();
    void PlayOutAnimation();
    float GetAnimationTime(const std::string& id) const;
    float GetOutAnimationTime() const { return GetAnimationTime(outAnimationId); }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<RigCharacterPopupAnimation>(*this);
    }

private:
    bool Set(const std::string& id, bool loop);  // false: no skeleton or no such clip
};

}  // namespace game
