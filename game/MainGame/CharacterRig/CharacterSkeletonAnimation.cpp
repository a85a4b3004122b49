/*
 * Plays a table entry's clip after a short wait and chains on to the entry's follow-up, on
 * whichever skeleton the subclass supplies. A play request starts a coroutine that looks the entry
 * up, waits, checks the skeleton and hands the clip to the subclass's SetAnimation on track 0. An
 * entry with a follow-up starts the same coroutine again, with the clip's length as the wait. The
 * shared handle holds only the routine that PlayAnimation started.
 */
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void CharacterSkeletonAnimation::PlayAnimation(const std::string& animationId) {
    if (GetISkeletonAnimation() == nullptr || !gameObject().activeInHierarchy()) return;
    StopAnimation();
    _animationRoutine = StartCoroutine(WaitAndPlayAnimation(animationId, 0.1f));
}

void CharacterSkeletonAnimation::StopAnimation() {
    StopCoroutine(_animationRoutine);
    _animationRoutine = engine::RoutineHandle();
}

float CharacterSkeletonAnimation::GetAnimationTime(const std::string& animationId) const {
    engine::SkeletonComponent* skeleton = GetISkeletonAnimation();
    return skeleton == nullptr ? 0.0f : skeleton->AnimationDuration(animationId);
}

CharacterAnimationData CharacterSkeletonAnimation::GetAnimationInfo(const std::string& animationId) const {
    for (const CharacterAnimationData& data : characterAnimationsData) {
        if (data.animationId == animationId) return data;
    }
    engine::Log::Error("Animation not found in rig [" + gameObject().name() + "]: " + animationId);
    return characterAnimationsData.empty() ? CharacterAnimationData{} : characterAnimationsData.front();
}

// The id is taken by value because the coroutine outlives its caller's string.
engine::Routine CharacterSkeletonAnimation::WaitAndPlayAnimation(std::string animationId, float waitTime) {
    CharacterAnimationData data = GetAnimationInfo(animationId);
    engine::WaitSeconds wait(waitTime);
    co_await wait;
    // Fetched after the wait, since the skeleton may have gone meanwhile.
    engine::SkeletonComponent* skeleton = GetISkeletonAnimation();
    if (skeleton == nullptr || skeleton->skeletonData() == nullptr ||
        skeleton->skeletonData()->FindAnimation(data.animationId) == nullptr)
        co_return;  // a name the skeleton lacks plays nothing new
    SetAnimation(data.animationId, data.isLoop, 0);
    // The follow-up runs free: StopAnimation and later plays leave it alone.
    if (data.HasNext())
        StartCoroutine(WaitAndPlayAnimation(data.nextAnimationId, GetAnimationTime(data.animationId)));
}

}  // namespace game
