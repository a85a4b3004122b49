/*
 * Slides an icon between two places that Awake works out once: where it stands, and that point
 * shifted by `direction` times `offset`. Both public calls run the same coroutine with the ends
 * swapped and their own curve, so a move starts from a fixed end and not from where the icon
 * happens to be. Awake has to run before either call.
 */
#include "game/MainGame/FX/Curves/UIIconAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void UIIconAnimation::Awake() {
    if (objectToAnimate.Get() == nullptr) objectToAnimate = &gameObject();
    startPosition = objectToAnimate.Get()->transform().position();
    endPosition = startPosition + engine::Vector3{direction.x * offset, direction.y * offset, 0.0f};
}

void UIIconAnimation::DoIconInAnimation() {
    if (gameObject().activeInHierarchy()) StartCoroutine(Move(endPosition, startPosition, &moveInCurve));
}

void UIIconAnimation::DoIconOutAnimation() {
    if (gameObject().activeInHierarchy()) StartCoroutine(Move(startPosition, endPosition, &moveOutCurve));
}

engine::Routine UIIconAnimation::Move(engine::Vector3 from, engine::Vector3 to,
                                      const engine::AnimationCurve* curve) {
    // The floor keeps a zero animationTime from dividing by zero; the default 0.3 s gives about
    // 3.33 per second.
    float rate = 1.0f / std::max(animationTime, 1e-4f);
    for (float t = 0.0f; t < 1.0f;) {
        t += rate * engine::Time::DeltaTime();
        if (engine::GameObject* object = objectToAnimate.Get())
            object->transform().SetPosition(engine::Vector3::LerpUnclamped(from, to, curve->Evaluate(t)));
        co_await engine::NextFrame();
    }
}

}  // namespace game
