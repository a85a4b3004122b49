#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

class OrderItemView;

/// A served card's farewell: every item gets a growing tick while its
/// picture shrinks away, the rewards fly to their counters, then the card
/// fades and shrinks out of the strip and the completion runs (the card
/// destroys itself there). Lives on the card and runs its routines on
/// itself, so nothing of it outlives the card it touches.
class OrderCompleteAnimation final : public engine::Behaviour {
public:
    float _delay = 0.5f;                  // seconds after the ticks and the reward flight start
    float _giftBoxAnimationSpeed = 2.0f;  // per second: rate of the card's fade-out
    engine::Weak<engine::CanvasGroup> _orderCanvasGroup;
    engine::Weak<engine::RectTransform> _orderRectTransform;  // none: no fade-out
    engine::Weak<engine::RectTransform> _layoutRoot;          // the strip's card parent
    engine::Weak<engine::GameObject> _starGO;                 // where the reward flight starts
    engine::AnimationCurve _giftBoxSpeedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<RewardData> rewards;  // flown to their counters (the wallet was paid already)
    std::function<void()> orderCompleteAction;

    void PlayAnimation(const std::vector<OrderItemView*>& views, float delayTime,
                       std::function<void()> completion);
    bool IsPlaying() const { return playing_; }

private:
    engine::Routine Main(std::vector<engine::Weak<OrderItemView>> views);
    engine::Routine PlayScaleAnimation(engine::Weak<engine::GameObject> target, engine::Vector3 from,
                                       engine::Vector3 to, bool hideAtEnd);
    engine::Routine CardOut();
    void RebuildLayout();

    bool playing_ = false;
};

}  // namespace game
