#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/rig/SkeletonGraphic.h"
#include "game/MainGame/CharacterRig/CustomerExpression.h"

namespace game {

/// Plays a canvas figure's moods by expression rather than by clip name
/// (the rescue event's dog): each expression's record names its clip, and a
/// record may lead on to another expression when its clip has run.
class CustomerRigAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::SkeletonGraphic> customerSkeletonAnimator;
    std::vector<CustomerExpressionRigAnimationInfo> characterExpressionRigAnimationInfos;

    /// The expression 0.1 s from now, replacing a play still waiting; nothing
    /// without a skeleton or while inactive. Follow-ups run free.
    void PlayAnimation(CustomerExpression customerExpression);
    void StopAnimation();
    /// OutAnimation 0.1 s from now; action when its clip has run its length.
    void PlayCustomerOutAnimation(std::function<void()> action);
    float GetAnimationTime(CustomerExpression customerExpression) const;
    float GetAnimationTime(const std::string& id) const;
    /// The first record of that expression; null when none.
    const CustomerExpressionRigAnimationInfo* GetAnimationInfo(CustomerExpression customerExpression) const;

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CustomerRigAnimation>(*this);
    }

private:
    engine::Routine PlayExpression(CustomerExpression expression, float waitTime);
    engine::Routine PlayOut(std::function<void()> action);
    bool Show(const CustomerExpressionRigAnimationInfo& info);  // false: the clip is missing

    engine::RoutineHandle _animationRoutine;
};

}  // namespace game
