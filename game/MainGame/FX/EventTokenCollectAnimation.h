#pragma once
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

/// A single big event token with its count: it pops up over a darkened
/// background at the start, then flies along a cubic curve to its counter
/// and bursts there. Lives on a copy of its template and destroys itself a
/// second after landing.
class EventTokenCollectAnimation final : public engine::Behaviour {
public:
    engine::Weak<engine::Image> _imageBG;  // faded in behind the token
    engine::Weak<engine::Image> _image;    // the token
    engine::Weak<engine::Text> _tokenCount;
    engine::AnimationCurve _positionAnimatinoCurve =
        engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _scaleAnimatinoCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve _alphaAnimationCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Weak<engine::RectTransform> _currencyCollectPSTransform;
    engine::Weak<engine::ParticleSystem> _currencyCollectPS;
    engine::Weak<engine::ParticleSystem> _currencyInPS;  // when the token shows
    engine::Weak<engine::GameObject> _mid1, _mid2;
    float _itemCollectDelay = 0.2f;   // seconds
    float animationTime = 0.8f;       // seconds of the flight
    float scaleAnimationTime = 0.4f;  // seconds of the pop
    engine::Weak<engine::GameObject> tapBlockingObj;
    std::function<void()> _animationStartFeedBack;  // run after landing, when set
    engine::Color startColor, endColor;
    engine::Vector3 _startScale{2.0f, 2.0f, 2.0f};
    engine::Vector3 _endScale{1.0f, 1.0f, 1.0f};

    void PlayCollectAnimation(engine::Vector3 start, engine::Weak<engine::GameObject> endTransform,
                              std::function<void()> onComplete, engine::SpritePtr sprite, int tokenCount);

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<EventTokenCollectAnimation>(*this);
    }

private:
    engine::Routine Play();

    engine::Vector3 _startPosition;
    engine::Weak<engine::GameObject> _endTransform;
    std::function<void()> _onAnimationComplete;
};

}  // namespace game
