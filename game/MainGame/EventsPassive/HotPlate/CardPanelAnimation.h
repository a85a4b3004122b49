#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"

namespace game {

/// Moves a reward card to the middle of its panel, growing a little, and
/// later on to its target, shrinking, then puts it back and hides the panel.
/// Nothing in the game plays it yet; it is kept for a card reveal. On the
/// panel's object.
class CardPanelAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::GameObject> blackBG;
    engine::Weak<engine::GameObject> card;
    engine::Weak<engine::GameObject> glowingCard;
    engine::Vector3 startPos;
    engine::Vector3 middleEndPos;             // local, in the card's parent
    engine::Weak<engine::GameObject> endPos;  // the target, read each frame
    float moveToCenterSpeed = 0.4f;           // seconds to the middle
    float moveToRewardSpeed = 0.35f;          // seconds to the target
    float flipSpeed = 0.5f;
    float cardHold = 0.01f;
    engine::AnimationCurve cardMoveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve cardScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve cardScaleOnFlipCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve cardMoveOutCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve cardScaleOutCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve GlowAlphaCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 defaultPos;  // the card's resting local position, remembered

    engine::Routine StartCardAnimation();
    engine::Routine MoveCardToRewardAnimation();

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CardPanelAnimation>(*this);
    }
};

}  // namespace game
