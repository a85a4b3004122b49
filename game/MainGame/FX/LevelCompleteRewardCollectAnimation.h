#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "game/MainGame/Reward/RewardData.h"
#include "game/MainGame/UI/RewardViews/RewardItemView.h"

namespace game {

/// Sends the reward cards of the order-level complete screen one after
/// another into the board's gift box: each card's glow and text fade while
/// its picture flies and shrinks to the box. The screen waits for every
/// flight to end before it closes. On the screen's object; its routines stop
/// when the screen is switched off.
class LevelCompleteRewardCollectAnimation final : public engine::Behaviour {
public:
    float _delay = 0.15f;     // game seconds between two cards
    float _speed = 1.0f;      // rate of the glow fade (times 3)
    float _moveSpeed = 1.0f;  // rate of a card's flight (times 0.8)
    engine::AnimationCurve _speedCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    std::vector<engine::Weak<RewardItemView>> items;  // the cards; set by the template
    engine::Weak<engine::HorizontalLayoutGroup> _horizontalLayoutGroup;
    std::vector<RewardData> _rewards;  // set per call
    int runningAnimation = 0;          // flights in the air

    /// Where the cards land: the board's gift box, shown when there is a
    /// reward; set by the board. Each landed card raises onGiftLanded with
    /// its reward id, which the board's gift box shows as its newest gift.
    engine::Weak<engine::GameObject> giftView;
    engine::Event<const std::string&> onGiftLanded;

    void PlayRewardCollectAnimation(std::vector<RewardData> rewards);
    bool IsAnyAnimationRunning() const { return runningAnimation > 0; }

    std::unique_ptr<engine::Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine SendCards();
    engine::Routine FadeGlowAndText(engine::Weak<RewardItemView> card);
    engine::Routine FlyCard(engine::Weak<RewardItemView> card, std::string rewardId);
};

}  // namespace game
