/*
 * Stores one spend's id, quantity, path, rotation and action in public fields, each call
 * overwriting the last.
 */
#include "game/MainGame/FX/CurrencyReductionAnimation.h"

namespace game {

void CurrencyReductionAnimation::PlayReductionAnimation(const RewardData& reward, engine::Vector3 start,
                                                        engine::Weak<engine::GameObject> endTransform,
                                                        std::function<void()> action, float rotation) {
    _animationEndFeedBack = std::move(action);
    _itemRotation = rotation;
    _startPosition = start;
    // The end is read once as a position, so later movement is not followed; a dead target keeps
    // the previous value.
    if (engine::GameObject* end = endTransform.Get()) _endPosition = end->transform().position();
    _currencyCount = reward.quantity;
    _itemString = reward.Id();
}

}  // namespace game
