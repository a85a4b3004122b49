/*
 * Turns a task index into a chain of clips, plays them one after another on the skeleton and
 * reports when the chain is over. The end of a clip is decided by a timed routine, not by the
 * skeleton, so completions also arrive when an animation is missing. OnCharacterInit must run
 * first: it supplies the skeleton, the scenario and the lookups that the task calls read. Certain
 * looping clips also become the scenario's saved idle, which PlayDefaultAnimation later loops.
 */
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimator.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/CharacterRig/RigExtensions.h"

namespace game {

namespace {

// A task may lack either clip: null is skipped, so the lookups hold only real clips. A second clip
// for an index throws instead of being silently ignored by emplace.
void AddClip(CharacterAnimator::Lookup& lookup, int taskIndex, const CharacterAnimator::Clip& clip,
             const char* kind) {
    if (clip == nullptr) return;
    if (!lookup.emplace(taskIndex, clip).second)
        throw std::invalid_argument(std::string("Duplicate ") + kind + " clip for task index " +
                                    std::to_string(taskIndex));
}

}  // namespace

void CharacterAnimator::OnCharacterInit(int scenario, engine::SkeletonComponent* skeleton,
                                        const std::vector<TaskAnimationData>& taskAnimations) {
    _skeletonAnimation = skeleton;
    _taskAnimationsData = taskAnimations;
    _scenarioIndex = scenario;
    LoadCharacterAnimationState();
    // Emptied before refilling, because a repeated initialisation would otherwise meet its own old
    // entries and throw as duplicates.
    _preTaskAnimationIdLookup.clear();
    _postTaskAnimationIdLookup.clear();
    for (const TaskAnimationData& data : _taskAnimationsData) {
        AddClip(_preTaskAnimationIdLookup, data.taskIndex, data.preTaskAnimationClipData, "pre-task");
        AddClip(_postTaskAnimationIdLookup, data.taskIndex, data.postTaskAnimationClipData, "post-task");
    }
}

void CharacterAnimator::PlayPreTaskAnimation(int taskIndex, std::function<void()> onComplete) {
    Clip clip = GetAnimationData(taskIndex, _preTaskAnimationIdLookup);
    // The callback runs before the clip starts, so if it starts a clip of its own, this one
    // replaces it. Null is then passed on, which keeps the callback from running twice.
    if (clip != nullptr && clip->IsLooping) {
        // The task does not wait for a clip that never ends.
        if (onComplete) onComplete();
        PlayAnimation(clip, nullptr);
        return;
    }
    PlayAnimation(clip, std::move(onComplete));
}

void CharacterAnimator::PlayPostTaskAnimation(int taskIndex, std::function<void()> onComplete) {
    PlayAnimation(GetAnimationData(taskIndex, _postTaskAnimationIdLookup), std::move(onComplete));
}

// An unknown index gives null, which PlayAnimation treats as a clip that is already over.
CharacterAnimator::Clip CharacterAnimator::GetAnimationData(int taskIndex, const Lookup& lookup) {
    auto found = lookup.find(taskIndex);
    return found == lookup.end() ? nullptr : found->second;
}

void CharacterAnimator::PlayAnimation(Clip clip, std::function<void()> onComplete) {
    // Returns before the wait is touched, so a clip already in progress keeps its own completion.
    if (clip == nullptr) {
        if (onComplete) onComplete();
        return;
    }
    TryUpdateAnimationState(*clip);
    std::function<void()> onEnd = onComplete;
    // Only the last clip of a chain carries onComplete. For A followed by B, the end of A starts
    // B, and the end of B calls back. The weak reference ends the chain quietly if the animator is
    // gone.
    if (clip->animationClipData != nullptr) {
        engine::Weak<CharacterAnimator> self(this);
        Clip next = clip->animationClipData;
        onEnd = [self, next, onComplete] {
            if (CharacterAnimator* animator = self.Get()) animator->PlayAnimation(next, onComplete);
        };
    }
    engine::SkeletonComponent* skeleton = _skeletonAnimation.Get();
    if (skeleton != nullptr) skeleton->SetEnabled(true);
    // Started even without a skeleton or a matching animation, so the task still gets its answer;
    // the check below only decides whether something is seen.
    StartClipWait(*clip, std::move(onEnd));
    // Played once whatever the clip's loop flag: the wait decides when it counts as over.
    if (skeleton != nullptr && skeleton->skeletonData() != nullptr &&
        skeleton->skeletonData()->FindAnimation(clip->Id.stringId) != nullptr)
        skeleton->animationState()->SetAnimation(0, clip->Id.stringId, false);
}

void CharacterAnimator::PlayInitialAnimation() {
    PlayIdle(IdleSadAnimationId);
}

void CharacterAnimator::PlayDefaultAnimation() {
    PlayIdle(_animationState.GetCharacterAnimation(_scenarioIndex));
}

void CharacterAnimator::PlayIdle(const std::string& clipId) {
    // Drops the pending completion too; otherwise the follow-up of an interrupted clip would later
    // replace the idle.
    StopClipWait();
    engine::SkeletonComponent* skeleton = _skeletonAnimation.Get();
    if (skeleton == nullptr || skeleton->animationState() == nullptr) return;
    skeleton->SetEnabled(true);
    // The id may come from the saved record, so it can name an animation this skeleton does not
    // have; that is logged and the call returns normally.
    try {
        skeleton->animationState()->SetAnimation(0, clipId, true);
    } catch (const std::invalid_argument& error) {
        engine::Log::Error("Animation not found: [" + clipId + "] with Exception [" + error.what() + "]");
    }
}

void CharacterAnimator::PauseAnimation() {
    // Only the skeleton is switched off. The clip wait is not stopped here, so its completion can
    // still arrive; playing a clip or an idle switches the skeleton on again.
    if (engine::SkeletonComponent* skeleton = _skeletonAnimation.Get()) skeleton->SetEnabled(false);
}

void CharacterAnimator::ReloadCharacterAnimation() {
    engine::SkeletonComponent* skeleton = _skeletonAnimation.Get();
    if (skeleton != nullptr && skeleton->skeleton() != nullptr)
        RigExtensions::SetAttachmentsToSetupPose(*skeleton->skeleton());
}

void CharacterAnimator::LoadCharacterAnimationState() {
    // A damaged record is the player's: logged, and every scenario starts on its normal idle.
    _animationState = engine::json::ReadOr<CharacterAnimationState>(
        engine::Prefs::GetString(animationStateSaveKey, ""), {}, animationStateSaveKey);
}

void CharacterAnimator::SaveCharacterAnimationState() const {
    engine::Prefs::SetString(animationStateSaveKey, engine::json::Write(_animationState));
}

void CharacterAnimator::TryUpdateAnimationState(const AnimationClipData& clip) {
    // Both flags are needed: a looping clip without isChangeSaveState plays but leaves the
    // scenario's default idle as it was.
    if (!clip.IsLooping || !clip.isChangeSaveState) return;
    _animationState.SetCharacterAnimation(_scenarioIndex, clip.Id.stringId);
    SaveCharacterAnimationState();
}

void CharacterAnimator::StartClipWait(const AnimationClipData& clip, std::function<void()> onEnd) {
    StopClipWait();
    float seconds = clip.overriddenTime;
    // Zero means "use the animation's own length": with a duration of 2.5 the wait is 2.5 seconds,
    // while an overriddenTime of 4 makes it 4. A missing animation is logged and leaves 0, so the
    // chain moves on without a real wait.
    if (seconds == 0.0f) {
        engine::SkeletonComponent* skeleton = _skeletonAnimation.Get();
        const engine::SkeletonData* data = skeleton == nullptr ? nullptr : skeleton->skeletonData();
        const engine::SkeletonAnimationData* animation =
            data == nullptr ? nullptr : data->FindAnimation(clip.Id.stringId);
        if (animation == nullptr) {
            const std::string reason = data == nullptr
                                           ? "the character has no skeleton"
                                           : "the skeleton '" + data->name() + "' has no such animation";
            engine::Log::Error("Animation not found: [" + clip.Id.stringId + "] with Exception [" + reason +
                               "]");
        } else {
            seconds = animation->duration;
        }
    }
    _animationRoutine = StartCoroutine(ClipWait(seconds, std::move(onEnd)));
}

void CharacterAnimator::StopClipWait() {
    StopCoroutine(_animationRoutine);
    _animationRoutine = engine::RoutineHandle();
}

engine::Routine CharacterAnimator::ClipWait(float seconds, std::function<void()> onEnd) {
    engine::WaitSeconds wait(seconds);
    co_await wait;
    // The slot is free before the completion runs, so the clip it starts holds it in turn.
    _animationRoutine = engine::RoutineHandle();
    if (onEnd) onEnd();
}

}  // namespace game
