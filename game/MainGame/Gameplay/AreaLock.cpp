/*
 * Labels a lock marker with its area's number and plays its opening as a routine of two timed
 * phases, first the lock picture and then the whole marker.
 */
#include "game/MainGame/Gameplay/AreaLock.h"

#include <string>

#include "engine/core/Time.h"

namespace game {

void AreaLock::Awake() {
    if (engine::SpriteRenderer* label = lockText.Get())
        label->SetSprite("Board/Area/" + std::to_string(areaId));
}

engine::Routine AreaLock::PlayAnimation() {
    float i = 0.0f;
    float rate = 1.0f / animationTime;
    co_await engine::WaitFrames(2);
    engine::SpriteRenderer* image = lockImage.Get();
    if (image != nullptr) {
        startAlpha = image->color.a;
        startScale = image->transform().localScale();
        endScale = startScale + engine::Vector3(1.5f, 1.5f, 1.5f);
        while (i < 1.0f) {
            // i is the share of the time passed: 0.5 s gives a rate of 2, so a frame of 0.02 s
            // adds 0.04.
            i += engine::Time::DeltaTime() * rate;
            // Fetched again after each wait, since the renderer may be gone by then; the marker
            // still shrinks and hides.
            if ((image = lockImage.Get()) == nullptr) break;
            image->transform().SetLocalScale(startScale +
                                             (endScale - startScale) * scaleAnimationCurve.Evaluate(i));
            image->color.a = startAlpha + (endAlpha - startAlpha) * alphaAnimationCurve.Evaluate(i);
            co_await engine::NextFrame();
        }
    }
    i = 0.0f;
    rate = 1.0f / scaleAnimationTime;
    engine::Vector3 s0 = transform().localScale();
    while (i < 1.0f) {
        i += engine::Time::DeltaTime() * rate;
        // Where the curve gives 0.25, three quarters of the size are left; at 1 the scale is zero.
        transform().SetLocalScale(s0 - s0 * scaleAnimationCurve.Evaluate(i));
        co_await engine::NextFrame();
    }
    HideObject();
}

}  // namespace game
