#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"

namespace game {

/// One item reward shown as a single picture, whatever the quantity. On the
/// board the picture rises and fades where the reward came from; on the home
/// it flies along a curve to the gift button and shrinks into it. Lives on a
/// copy of the factory's template and destroys itself when done. Positions
/// are world positions of the flight canvas.
class ItemCollectionFx final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _rewardImage;
    engine::Weak<engine::GameObject> _rewardImagePS;  // hidden by the board variant
    float _itemCollectDelay = 0.1f;                   // seconds
    float _moveSpeed = 1.5f;                          // 1/seconds
    float _itemMoveDelay = 0.1f;                      // seconds
    engine::AnimationCurve _scaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _moveCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 _mid1Point;                // computed per flight
    engine::Weak<engine::GameObject> _button;  // the home's target, shown during the flight
    float radius = 0.5f;                       // world units
    float _Scale = 0.7f;                       // the picture's scale on the board
    float pixelsPerUnit_ = 68.0f;              // canvas world units per world unit

    /// Board variant: the picture rises by one unit and fades out over 1 s.
    void PlayRewardAnimation(const std::string& id, engine::Vector3 start, std::function<void()> onComplete);
    /// Home variant: the picture flies to the button and shrinks into it.
    void PlayAnimation(const std::string& id, engine::Vector3 start, std::function<void()> onComplete);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ItemCollectionFx>(*this);
    }

private:
    engine::Routine Rise(engine::Vector3 start);
    engine::Routine FlyToButton(engine::Vector3 start);
    void Finish();

    std::function<void()> _onAnimationComplete;
};

}  // namespace game
