#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/rig/SkeletonComponent.h"
#include "game/MainGame/CharacterRig/CharacterAnimationData.h"

namespace game {

/// A character drawn by a skeleton, with a table of named animations that
/// chain into each other. The canvas form (CharacterRigAnimation) serves the
/// order cards' customers and the speakers of dialogues, the world form
/// (CharacterRigAnimationNonUI) the story's scene character. Lives on the
/// character's root object, beside or above its skeleton.
class CharacterSkeletonAnimation : public engine::Behaviour {
public:
    std::string characterName;
    std::vector<CharacterAnimationData> characterAnimationsData;

    const std::string& CharacterName() const { return characterName; }

    virtual void Initialize() {}
    virtual void SetSortingLayer(const std::string& /*sortingLayerName*/, int /*sortingOrder*/) {}
    /// The skeleton behind this character; null when it has none.
    virtual engine::SkeletonComponent* GetISkeletonAnimation() const = 0;
    /// Points this character at that skeleton, for a copy made beside a copied skeleton.
    virtual void BindSkeleton(engine::SkeletonComponent& /*skeleton*/) {}
    /// Starts the named animation on the track now.
    virtual void SetAnimation(const std::string& animationName, bool loop, int trackIndex) = 0;

    /// Plays the table entry of that id 0.1 s from now, replacing a play
    /// still waiting; nothing without a skeleton or while inactive. An entry
    /// with a follow-up switches to it when its clip has run its length; a
    /// follow-up already on its way is not cancelled by a later play.
    void PlayAnimation(const std::string& animationId);
    void StopAnimation();
    /// The clip's length in seconds; 0 without a skeleton or such a clip.
    float GetAnimationTime(const std::string& animationId) const;
    /// The entry of that id; an unknown id logs an error naming this object
    /// and gives the table's first entry (an empty entry for an empty table).
    CharacterAnimationData GetAnimationInfo(const std::string& animationId) const;

protected:
    virtual engine::Routine WaitAndPlayAnimation(std::string animationId, float waitTime);

    engine::RoutineHandle _animationRoutine;
};

}  // namespace game
