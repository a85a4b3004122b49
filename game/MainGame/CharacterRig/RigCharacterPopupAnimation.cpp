/*
 * Shows, animates and hides a popup's figure, with every clip set through one checked helper on
 * track 0. The in, action and idle moments switch the figure on first. The delayed steps, idle
 * after the action and hiding after the out clip, are handed to AnimationHandler with the clip's
 * length as the wait, and hold weak references so that a destroyed target is skipped.
 */
#include "game/MainGame/CharacterRig/RigCharacterPopupAnimation.h"

#include "engine/core/GameObject.h"
#include "game/MainGame/FX/AnimationHandler.h"

namespace game {

// False leaves the track as it was.
bool RigCharacterPopupAnimation::Set(const std::string& id, bool loop) {
    engine::SkeletonGraphic* figure = charactorToAnimate.Get();
    if (figure == nullptr || figure->animationState() == nullptr) return false;
    if (figure->skeletonData()->FindAnimation(id) == nullptr) return false;
    figure->animationState()->SetAnimation(0, id, loop);
    return true;
}

void RigCharacterPopupAnimation::PlayInAnimation() {
    engine::SkeletonGraphic* figure = charactorToAnimate.Get();
    if (figure == nullptr) return;
    figure->gameObject().SetActive(true);
    Set(inAnimId, false);
}

void RigCharacterPopupAnimation::PlayActionToPerformAnimation() {
    engine::SkeletonGraphic* figure = charactorToAnimate.Get();
    if (figure == nullptr || figure->animationState() == nullptr) return;
    figure->gameObject().SetActive(true);
    if (figure->animationState()->CurrentAnimationsText() != inAnimId) PlayInAnimation();
    // A missing action clip ends here, so no idle is scheduled.
    if (!Set(actionToPerformAnimId, false)) return;
    engine::Weak<RigCharacterPopupAnimation> self = this;
    if (AnimationHandler* handler = AnimationHandler::Instance()) {
        handler->WaitAndCall(GetAnimationTime(actionToPerformAnimId), [self] {
            if (RigCharacterPopupAnimation* popup = self.Get()) popup->PlayIdleAnimation();
        });
    }
}

void RigCharacterPopupAnimation::PlayIdleAnimation() {
    engine::SkeletonGraphic* figure = charactorToAnimate.Get();
    if (figure == nullptr) return;
    figure->gameObject().SetActive(true);
    Set(idleAnimId, true);
}

void RigCharacterPopupAnimation::PlayOutAnimation() {
    engine::SkeletonGraphic* figure = charactorToAnimate.Get();
    if (figure == nullptr) return;
    Set(outAnimationId, false);
    StopAllCoroutines();
    // An inactive popup schedules no hiding.
    if (!gameObject().activeInHierarchy()) return;
    // The figure's object is captured instead of this component, so it can still be hidden after
    // the component has gone.
    engine::Weak<engine::GameObject> shown = &figure->gameObject();
    if (AnimationHandler* handler = AnimationHandler::Instance()) {
        handler->WaitAndCall(GetOutAnimationTime(), [shown] {
            if (engine::GameObject* object = shown.Get()) object->SetActive(false);
        });
    }
}

float RigCharacterPopupAnimation::GetAnimationTime(const std::string& id) const {
    engine::SkeletonGraphic* figure = charactorToAnimate.Get();
    return figure == nullptr ? 0.0f : figure->AnimationDuration(id);
}

}  // namespace game
