/*
 * Drifts a cloud away while fading it, then calls back. Awake has to run before the first play,
 * since it draws the drift into endPos and reads the start alpha; CloudOut copies that drift and
 * then reuses endPos for the world position it leads to.
 */
#include "game/MainGame/FX/CloudAnimationPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/MainGame/FX/FxRandom.h"

namespace game {

void CloudAnimationPlayer::Awake() {
    if (spriteRenderer.Get() == nullptr) spriteRenderer = GetComponent<engine::SpriteRenderer>();
    // Each cloud drifts its own way, drawn once.
    endPos = {FxRandom::Get().Range(0.25f, 0.5f), FxRandom::Get().Range(0.25f, 0.5f), 0.0f};
    if (engine::SpriteRenderer* sprite = spriteRenderer.Get()) startAlpha = sprite->color.a;
}

void CloudAnimationPlayer::PlayCloudOutAnimation(std::function<void()> onAnimationComplete) {
    StartCoroutine(CloudOut(std::move(onAnimationComplete)));
}

engine::Routine CloudAnimationPlayer::CloudOut(std::function<void()> onAnimationComplete) {
    const engine::Vector3 offset = endPos;
    const float rate = 1.0f / animationTime;
    const engine::Color colour =
        spriteRenderer.Get() != nullptr ? spriteRenderer->color : engine::Color::White();
    // Two frames first: a cloud moved in the same frame as the call starts from its new place.
    engine::WaitFrames settle(2);
    co_await settle;
    startPos = transform().position();
    endPos = startPos + offset;
    float t = 0.0f;
    // t is not clamped: at 0.6 seconds and frames of 0.25 it goes 0.42, 0.83, 1.25, so both curves
    // may be read past 1 and decide the final pose.
    while (t < 1.0f) {
        t += engine::Time::DeltaTime() * rate;
        transform().SetPosition(
            engine::Vector3::LerpUnclamped(startPos, endPos, moveAnimationCurve.Evaluate(t)));
        if (engine::SpriteRenderer* sprite = spriteRenderer.Get())
            sprite->color =
                colour.WithAlpha(endAlpha + (startAlpha - endAlpha) * alphaAnimationCurve.Evaluate(t));
        co_await engine::NextFrame();
    }
    // Runs one frame after the last step, so the final pose is in place first.
    if (onAnimationComplete) onAnimationComplete();
}

}  // namespace game
