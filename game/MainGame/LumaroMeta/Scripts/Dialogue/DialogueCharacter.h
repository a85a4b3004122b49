#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Weak.h"
#include "engine/ui/Canvas.h"
#include "game/MainGame/CharacterRig/CharacterSkeletonAnimation.h"

namespace game {

/// The speaker's figure in a chat box: a copy of the speaker's skeleton,
/// made under this object (the character holder), standing in its idle clip
/// for the line's expression. A copy of the live story character wears what
/// the character wears at that moment (Character::CopyLook).
class DialogueCharacter final : public engine::Behaviour {
public:
    static constexpr const char* IDLE_PREFIX = "Idle_";

    float portraitRoundness = 0.0f;  // the frame's corners the portrait keeps inside (0 square, 1 round)
    engine::Color portraitFill =
        engine::Color(0.0f, 0.0f, 0.0f, 0.0f);  // its ground inside them; clear: none

    /// Copies the skeleton (replacing an earlier copy), initialises it, sorts
    /// it just above the canvas and plays "Idle_" + expressionId.
    void GenerateCharacter(const CharacterSkeletonAnimation& skeleton, const std::string& expressionId,
                           const engine::Canvas* canvas);
    CharacterSkeletonAnimation* CharacterAnimation() const { return _characterAnimation.Get(); }
    /// The copy's mouth moves with a line (as it does once made) or rests while another speaks.
    void SetTalking(bool talking);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DialogueCharacter>(*this);
    }

private:
    engine::Weak<CharacterSkeletonAnimation> _characterAnimation;
};

}  // namespace game
