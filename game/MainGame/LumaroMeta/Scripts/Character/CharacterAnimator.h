#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/rig/SkeletonComponent.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterAnimationState.h"
#include "game/MainGame/LumaroMeta/Scripts/Character/TaskAnimationData.h"

namespace game {

/// Plays the story character's clips on its skeleton: the clips around each
/// task, the scenario's default idle clip (remembered per scenario on the
/// device) and the opening clip of a new scenario. One clip wait at a time:
/// a new clip replaces the wait in progress and drops its completion.
/// Sits on the character's object; Character hands it the skeleton.
class CharacterAnimator final : public engine::Behaviour {
public:
    using Clip = std::shared_ptr<const AnimationClipData>;
    using Lookup = std::map<int, Clip>;

    static constexpr const char* IdleNormalAnimationId = "Idle_Normal";
    static constexpr const char* IdleSadAnimationId = "Idle_Sad";
    static constexpr const char* animationStateSaveKey = "metaCharacterAnimationState";

    int _scenarioIndex = 0;
    std::vector<TaskAnimationData> _taskAnimationsData;
    CharacterAnimationState _animationState;
    Lookup _preTaskAnimationIdLookup;
    Lookup _postTaskAnimationIdLookup;
    engine::Weak<engine::SkeletonComponent> _skeletonAnimation;
    engine::RoutineHandle _animationRoutine;

    /// Keeps the figure and the clips, reads the saved defaults and fills the
    /// two lookups; a task index with two clips of one kind throws
    /// std::invalid_argument.
    void OnCharacterInit(int scenario, engine::SkeletonComponent* skeleton,
                         const std::vector<TaskAnimationData>& taskAnimations);

    /// A looping pre-task clip calls back at once and plays on its own;
    /// any other clip (or none) calls back when its chain has ended.
    void PlayPreTaskAnimation(int taskIndex, std::function<void()> onComplete);
    void PlayPostTaskAnimation(int taskIndex, std::function<void()> onComplete);
    static Clip GetAnimationData(int taskIndex, const Lookup& lookup);
    /// Plays the clip and its follow-ups, then runs onComplete; no clip calls back at once.
    void PlayAnimation(Clip clip, std::function<void()> onComplete);
    /// "Idle_Sad", looping.
    void PlayInitialAnimation();
    /// The scenario's saved idle clip, looping ("Idle_Normal" without one).
    void PlayDefaultAnimation();
    void PauseAnimation();
    /// Back to the setup pose: slots and draw order as authored.
    void ReloadCharacterAnimation();

    void LoadCharacterAnimationState();
    void SaveCharacterAnimationState() const;
    void TryUpdateAnimationState(const AnimationClipData& clip);

    const Lookup& PreTaskLookup() const { return _preTaskAnimationIdLookup; }
    const Lookup& PostTaskLookup() const { return _postTaskAnimationIdLookup; }

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterAnimator>(*this);
    }

private:
    void PlayIdle(const std::string& clipId);
    void StartClipWait(const AnimationClipData& clip, std::function<void()> onEnd);
    void StopClipWait();
    engine::Routine ClipWait(float seconds, std::function<void()> onEnd);
};

}  // namespace game
