/*
 * Shows one token in three stages: a wait, a pop that grows it while the background fades in, and
 * a curved flight that ends in a burst. PlayCollectAnimation stores the flight's data in members
 * and hides what will fade or grow; Play then reads those members across its waits. An instance
 * therefore serves one flight, and Play destroys its object at the end. Each linked object is
 * optional and is looked up again before use.
 */
#include "game/MainGame/FX/EventTokenCollectAnimation.h"

#include <string>

#include "engine/core/Time.h"
#include "engine/math/Bezier.h"
#include "engine/math/Mathf.h"

namespace game {

void EventTokenCollectAnimation::PlayCollectAnimation(engine::Vector3 start,
                                                      engine::Weak<engine::GameObject> endTransform,
                                                      std::function<void()> onComplete,
                                                      engine::SpritePtr sprite, int tokenCount) {
    if (engine::Image* token = _image.Get()) token->SetSprite(sprite);
    if (engine::Text* count = _tokenCount.Get()) count->SetText("x" + std::to_string(tokenCount));
    _startPosition = start;
    _endTransform = endTransform;
    _onAnimationComplete = std::move(onComplete);
    if (engine::GameObject* blocker = tapBlockingObj.Get()) blocker->SetActive(true);
    if (engine::Image* token = _image.Get()) {
        token->transform().SetPosition(start);
        // The scale set on the template is the size to land at, so it is read before being zeroed
        // for the pop.
        _endScale = token->transform().localScale();
        token->transform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    if (engine::Image* background = _imageBG.Get()) {
        // The same order for the colour: the background's own colour is the fade's end, and the
        // start differs only in alpha.
        endColor = background->color;
        startColor = endColor;
        startColor.a = 0.0f;
        background->color = startColor;
        background->gameObject().SetActive(true);
    }
    StartCoroutine(Play());
}

engine::Routine EventTokenCollectAnimation::Play() {
    co_await engine::WaitSeconds(_itemCollectDelay);
    if (engine::Image* token = _image.Get()) token->gameObject().SetActive(true);
    if (engine::ParticleSystem* in = _currencyInPS.Get()) in->Play(true);
    // A duration of zero gives a huge rate, so the stage ends after one frame with running time
    // instead of dividing by zero.
    const float popRate = scaleAnimationTime > 0.0f ? 1.0f / scaleAnimationTime : 1e6f;
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * popRate;
        if (engine::Image* background = _imageBG.Get())
            background->color =
                engine::Color::LerpUnclamped(startColor, endColor, _alphaAnimationCurve.Evaluate(t));
        // With the default curve the token grows from 0 to _startScale, twice normal size; the
        // flight then shrinks it to _endScale.
        if (engine::Image* token = _image.Get())
            token->transform().SetLocalScale(_startScale * _scaleAnimatinoCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    engine::GameObject* end = _endTransform.Get();
    // Read once, so the flight does not follow a target that moves. With no target the token lands
    // where it started.
    const engine::Vector3 destination = end != nullptr ? end->transform().position() : _startPosition;
    // A missing control point falls back to a third or two thirds of the straight line. From 0 to
    // 9 these are 3 and 6, which makes the curve a straight line at even speed.
    auto point = [&](const engine::Weak<engine::GameObject>& mid, float share) {
        engine::GameObject* object = mid.Get();
        return object != nullptr ? object->transform().position()
                                 : _startPosition + (destination - _startPosition) * share;
    };
    const float flightRate = animationTime > 0.0f ? 1.0f / animationTime : 1e6f;
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * flightRate;
        // Clamped so that a curve that overshoots cannot carry the token past either end.
        float u = engine::Clamp01(_positionAnimatinoCurve.Evaluate(t));
        if (engine::Image* token = _image.Get()) {
            token->transform().SetPosition(engine::Bezier::Cubic(_startPosition, point(_mid1, 1.0f / 3.0f),
                                                                 point(_mid2, 2.0f / 3.0f), destination, u));
            token->transform().SetLocalScale(_startScale + (_endScale - _startScale) * engine::Clamp01(t));
        }
        co_await engine::NextFrame();
    }
    // The burst's anchor moves to the token before the burst starts there.
    if (engine::RectTransform* anchor = _currencyCollectPSTransform.Get()) {
        if (engine::Image* token = _image.Get())
            anchor->transform().SetPosition(token->transform().position());
    }
    if (engine::ParticleSystem* burst = _currencyCollectPS.Get()) {
        burst->gameObject().SetActive(true);
        burst->Play(true);
    }
    // Taken out of the member before the call, so the callback runs once and what it holds is
    // released with this local.
    std::function<void()> done = std::move(_onAnimationComplete);
    _onAnimationComplete = {};
    if (done) done();
    if (engine::Image* token = _image.Get()) token->gameObject().SetActive(false);
    if (_animationStartFeedBack) _animationStartFeedBack();
    // Leaves the burst a second to play; taps stay blocked until then.
    co_await engine::WaitSeconds(1.0f);
    if (engine::GameObject* blocker = tapBlockingObj.Get()) blocker->SetActive(false);
    engine::Destroy(gameObject());
}

}  // namespace game
