/*
 * Swings an object's local z angle between two stored ends in a coroutine that each enabling
 * starts afresh.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Motion/RotateWithCurve.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void RotateWithCurve::OnEnable() {
    engine::Vector3 e = transform().localEulerAngles();
    float sign = inverse ? -1.0f : 1.0f;
    // With z = 10 and maxRotation = 15 the swing runs from 25 to −5; inverse swaps the ends.
    startRotation = {e.x, e.y, e.z + sign * maxRotation};
    endRotation = {e.x, e.y, e.z - sign * maxRotation};
    StopAllCoroutines();
    StartCoroutine(Swing());
}

engine::Routine RotateWithCurve::Swing() {
    while (true) {
        for (float t = 0.0f; t < 1.0f;) {
            t += engine::Time::DeltaTime() / speed;
            float c = t < 1.0f ? curve.Evaluate(t) : curve.Evaluate(1.0f);
            transform().SetLocalEulerAngles(startRotation + (endRotation - startRotation) * c);
            if (t < 1.0f) co_await engine::NextFrame();
        }
        // Shows the end pose for one frame; without it the next swing would overwrite that pose at
        // once.
        co_await engine::NextFrame();
    }
}

}  // namespace game
