#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "game/MainGame/Reward/RewardData.h"

namespace game {

/// Keeps what a spending animation needs (reward, path, rotation, action)
/// for the screens that will show it; it plays nothing yet, and the action
/// it keeps is not run.
class CurrencyReductionAnimation final : public engine::Behaviour {
public:
    std::vector<engine::Weak<engine::Image>> _imageList;
    engine::Weak<engine::GameObject> _mid1;
    float _animationTime = 0.6f;  // seconds
    float _itemMoveDelay = 0.1f;  // seconds
    float _itemRotation = 0.0f;   // degrees
    engine::AnimationCurve _scaleAnimationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 _startPosition, _endPosition;
    std::function<void()> _animationEndFeedBack;
    int _currencyCount = 0;
    std::string _itemString;

    void PlayReductionAnimation(const RewardData& reward, engine::Vector3 start,
                                engine::Weak<engine::GameObject> endTransform, std::function<void()> action,
                                float rotation);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<CurrencyReductionAnimation>(*this);
    }
};

}  // namespace game
