/*
 * Turns an expression into a clip on the figure's track 0 and follows the chain its records
 * describe. PlayAnimation and PlayCustomerOutAnimation each start a coroutine that copies the
 * record, waits 0.1 s and lets Show check and start the clip. PlayExpression then starts itself
 * again for the next expression, while PlayOut waits out the clip and calls the action.
 */
#include "game/MainGame/CharacterRig/CustomerRigAnimation.h"

#include "engine/core/GameObject.h"

namespace game {

void CustomerRigAnimation::PlayAnimation(CustomerExpression customerExpression) {
    if (customerSkeletonAnimator.Get() == nullptr || !gameObject().activeInHierarchy()) return;
    StopAnimation();
    _animationRoutine = StartCoroutine(PlayExpression(customerExpression, 0.1f));
}

void CustomerRigAnimation::StopAnimation() {
    StopCoroutine(_animationRoutine);
    _animationRoutine = engine::RoutineHandle();
}

// The action runs only after the clip has played: without a skeleton, an active object, an
// OutAnimation record or its clip, it is not called. The routine is not kept in the handle, so
// StopAnimation does not end it.
void CustomerRigAnimation::PlayCustomerOutAnimation(std::function<void()> action) {
    if (customerSkeletonAnimator.Get() == nullptr || !gameObject().activeInHierarchy()) return;
    StartCoroutine(PlayOut(std::move(action)));
}

float CustomerRigAnimation::GetAnimationTime(CustomerExpression customerExpression) const {
    const CustomerExpressionRigAnimationInfo* info = GetAnimationInfo(customerExpression);
    return info == nullptr ? 0.0f : GetAnimationTime(info->currentExpressionAnimationID);
}

float CustomerRigAnimation::GetAnimationTime(const std::string& id) const {
    engine::SkeletonGraphic* skeleton = customerSkeletonAnimator.Get();
    return skeleton == nullptr ? 0.0f : skeleton->AnimationDuration(id);
}

// The pointer leads into the vector and holds only until that changes, which is why the coroutines
// copy the record before they wait.
const CustomerExpressionRigAnimationInfo* CustomerRigAnimation::GetAnimationInfo(
    CustomerExpression customerExpression) const {
    for (const CustomerExpressionRigAnimationInfo& info : characterExpressionRigAnimationInfos) {
        if (info.customerExpressionType == customerExpression) return &info;
    }
    return nullptr;
}

bool CustomerRigAnimation::Show(const CustomerExpressionRigAnimationInfo& info) {
    engine::SkeletonGraphic* skeleton = customerSkeletonAnimator.Get();
    if (skeleton == nullptr || skeleton->animationState() == nullptr) return false;
    // Checked before the figure is switched on, so a missing clip leaves it as it was.
    if (skeleton->skeletonData()->FindAnimation(info.currentExpressionAnimationID) == nullptr) return false;
    skeleton->gameObject().SetActive(true);
    skeleton->animationState()->SetAnimation(0, info.currentExpressionAnimationID, info.isLoop);
    return true;
}

engine::Routine CustomerRigAnimation::PlayExpression(CustomerExpression expression, float waitTime) {
    // The record is taken before the wait, so a table changed meanwhile does not matter.
    const CustomerExpressionRigAnimationInfo* found = GetAnimationInfo(expression);
    if (found == nullptr) co_return;
    CustomerExpressionRigAnimationInfo info = *found;
    engine::WaitSeconds wait(waitTime);
    co_await wait;
    if (!Show(info)) co_return;
    // With a 1.5 s clip, the next expression starts 1.5 s after this one did.
    if (info.nextExpressionType != CustomerExpression::None)
        StartCoroutine(
            PlayExpression(info.nextExpressionType, GetAnimationTime(info.currentExpressionAnimationID)));
}

engine::Routine CustomerRigAnimation::PlayOut(std::function<void()> action) {
    const CustomerExpressionRigAnimationInfo* found = GetAnimationInfo(CustomerExpression::OutAnimation);
    if (found == nullptr) co_return;
    CustomerExpressionRigAnimationInfo info = *found;
    engine::WaitSeconds wait(0.1);
    co_await wait;
    if (!Show(info)) co_return;
    engine::WaitSeconds clip(GetAnimationTime(info.currentExpressionAnimationID));
    co_await clip;
    if (action) action();
}

}  // namespace game
