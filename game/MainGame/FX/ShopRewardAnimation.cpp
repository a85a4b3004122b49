/*
 * Copies the picture of a bought item, holds the copy still for a moment, then moves and rescales
 * it towards the end position frame by frame. On landing the copy is destroyed and a second
 * routine scales the target object. Both routines keep weak references and look them up again
 * after each wait, since the objects can be destroyed between frames. If the copy disappears
 * early, the flight ends and no pop follows.
 */
#include "game/MainGame/FX/ShopRewardAnimation.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShopRewardAnimation::SetRewradData(const engine::Image& image) {
    engine::Image* original = animImage.Get();
    if (original == nullptr) return;
    engine::GameObject& copyObject = engine::Instantiate(original->gameObject(), &gameObject());
    copyObject.SetActive(true);
    engine::Image* copy = copyObject.GetComponent<engine::Image>();
    copy->SetSprite(image.sprite());
    copy->transform().SetPosition(image.transform().position());
    copy->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    const engine::RectTransform* from = image.rectTransform();
    engine::RectTransform* to = copy->rectTransform();
    if (from != nullptr && to != nullptr) to->SetSizeDelta(from->sizeDelta());
    StartCoroutine(Fly(engine::Weak<engine::Image>(copy)));
}

engine::Routine ShopRewardAnimation::Fly(engine::Weak<engine::Image> copy) {
    co_await engine::WaitSeconds(kStartDelaySeconds);
    engine::Image* leaving = copy.Get();
    if (leaving == nullptr) co_return;
    const engine::Vector3 start = leaving->transform().position();
    // With a speed of zero or less the loop would not end, so the huge rate finishes the flight in
    // about one frame.
    const float rate = animationSpeed > 0.0f ? animationSpeed : 1e6f;
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * rate;
        engine::Image* flying = copy.Get();
        if (flying == nullptr) co_return;
        const engine::GameObject* end = endPosition.Get();
        const engine::Vector3 target = end != nullptr ? end->transform().position() : start;
        engine::Vector3 at = engine::Vector3::Lerp(start, target, engine::Clamp01(speedCurve.Evaluate(t)));
        // The factor multiplies the whole coordinate, not the distance flown: 1.1 at x 400 gives
        // 440.
        at.x *= xCurve.Evaluate(t);
        at.y *= yCurve.Evaluate(t);
        flying->transform().SetPosition(at);
        // With a final scale of 0.5, halfway gives 1 + (0.5 - 1) * 0.5 = 0.75. The clamp stops the
        // last step, where t may pass 1, from overshooting.
        const float size = 1.0f + (itemAnimationScale - 1.0f) * engine::Clamp01(t);
        flying->transform().SetLocalScale({size, size, 1.0f});
        co_await engine::NextFrame();
    }
    if (engine::Image* landed = copy.Get()) engine::Destroy(landed->gameObject());
    StartCoroutine(PopEnd());
}

engine::Routine ShopRewardAnimation::PopEnd() {
    const float rate = endAnimationSpeed > 0.0f ? endAnimationSpeed : 1e6f;
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * rate;
        engine::GameObject* end = endPosForScale.Get();
        if (end == nullptr) co_return;
        const float size = endAnimCurve.Evaluate(t);
        end->transform().SetLocalScale({size, size, 1.0f});
        co_await engine::NextFrame();
    }
}

}  // namespace game
