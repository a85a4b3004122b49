#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/math/AnimationCurve.h"
#include "game/MainGame/LumaroMeta/Scripts/Reveal/RevealSetup.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/LumaroId.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/AnimationClipData.h"
#include "game/MainGame/SoundHandling/SoundType.h"

namespace game {

class Character;
class RevealHandler;

/// The character's stage of the reveal: the character in her old look,
/// darkened, then lit up in the look the player built, with the reveal's
/// sounds and the stage animation; a tap on the tap region goes on to the
/// room's stage. Restores the player's look, and the character to the world,
/// before it calls back.
class CharacterRevealSetup final : public RevealSetup {
public:
    static constexpr const char* StateName = "Reveal In Animation";
    static constexpr float kDarkSeconds = 0.2f;
    static constexpr float kDarkHoldSeconds = 1.6f;
    static constexpr float kCrackerDelay = 1.8f;
    static constexpr float kTapRegionDelay = 6.0f;
    static constexpr float kAfterRoomSeconds = 3.0f;

    AnimationClipData DefaulSadAnimationData;
    AnimationClipData RevealAnimationClipData;
    AnimationClipData RevealAnimationInMetaClipData;  // not played by the sequence
    engine::Weak<engine::GameObject> CharacterPositionTransform;
    engine::Weak<engine::Animator> revealSequenceAnimator;
    engine::AnimationCurve blackOutCurve;
    engine::Weak<engine::GameObject> tapRegionObject;
    engine::Weak<engine::GameObject> stageObject;
    std::function<void()> onComplete;
    std::shared_ptr<const ScenarioEntitySO> targetCharacterSO;
    engine::Weak<Character> targetCharacter;
    std::vector<LumaroId> currentStateItems;

    engine::Weak<RevealHandler> revealHandler_;  // the handler that made this stage

    void Reveal(std::shared_ptr<const ScenarioEntitySO> entity, std::function<void()> callback) override;
    /// The tap region's answer; only the first tap counts.
    void OnTapRegionClicked();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CharacterRevealSetup>(*this);
    }

private:
    engine::Routine Sequence();
    engine::Routine AfterTap();
    engine::Routine PlayLater(SoundType type, float seconds);
    void SetDefaultItems(bool set);
    void SetItems(const std::vector<LumaroId>& ids);
    engine::GameObject* ItemParent() const;

    engine::Weak<engine::GameObject> worldParent_;  // where the character stood before the stage
    engine::Vector3 worldPosition_;
    bool sadClipDone_ = false;
    bool tapped_ = false;
    bool roomDone_ = false;
};

}  // namespace game
