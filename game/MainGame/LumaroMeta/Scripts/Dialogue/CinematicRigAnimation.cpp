/*
 * Plays skeleton clips as a chain of coroutines. PlayAnimation stops the running chain, looks up
 * the clip's info and starts PlayClip, which waits out the clip and starts a fresh PlayClip for
 * the next one. _animationRoutine is replaced at each link, so StopAnimation reaches whichever
 * clip is current.
 */
#include "game/MainGame/LumaroMeta/Scripts/Dialogue/CinematicRigAnimation.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/rig/AnimationState.h"

namespace game {

const CinematicAnimationInfo& CinematicRigAnimation::Info(const std::string& animationId) const {
    auto found = std::find_if(
        cinematicAnimationInfos.begin(), cinematicAnimationInfos.end(),
        [&](const CinematicAnimationInfo& info) { return info.animationId.stringId == animationId; });
    if (found == cinematicAnimationInfos.end())
        throw std::runtime_error("No Info For Requested Animation Id: " + animationId);
    return *found;
}

void CinematicRigAnimation::PlayAnimation(const std::string& animationId, std::function<void()> onHalfDone,
                                          std::function<void()> onComplete) {
    // Stopping comes before the lookup, so an unknown id throws with the previous chain already
    // ended.
    StopAnimation();
    const CinematicAnimationInfo& info = Info(animationId);
    _animationRoutine = StartCoroutine(PlayClip(info, std::move(onHalfDone), std::move(onComplete)));
}

float CinematicRigAnimation::GetAnimationTime(const std::string& animationName) const {
    const engine::SkeletonGraphic* skeleton = skeletonGraphic.Get();
    return skeleton == nullptr ? 0.0f : skeleton->AnimationDuration(animationName);
}

// The info is taken by value, so the coroutine has its own copy across the wait.
engine::Routine CinematicRigAnimation::PlayClip(CinematicAnimationInfo info, std::function<void()> onHalfDone,
                                                std::function<void()> onComplete) {
    engine::SkeletonGraphic* skeleton = skeletonGraphic.Get();
    if (skeleton != nullptr && skeleton->animationState() != nullptr)
        skeleton->animationState()->SetAnimation(0, info.animationId.stringId, info.isLoop);
    co_await engine::WaitSeconds(GetAnimationTime(info.animationId.stringId));
    if (onHalfDone) onHalfDone();
    if (!info.HasNext()) {
        if (!info.isLoop && onComplete) onComplete();
        co_return;
    }
    // The reader checks every chain, so a next clip always has its info.
    const CinematicAnimationInfo& next = Info(info.nextAnimationId.stringId);
    // The half-done action is not passed on, while the complete action travels to the last link:
    // in a chain of A then B, the first runs after A and the second after B.
    _animationRoutine = StartCoroutine(PlayClip(next, {}, std::move(onComplete)));
}

}  // namespace game
