#include "game/MainGame/FX/Rotator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void Rotator::OnEnable() {
    rotation = transform().eulerAngles();
    PlayRotationAnimation();
}

void Rotator::PlayRotationAnimation() {
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(Turn());
}

engine::Routine Rotator::Turn() {
    // Each turn runs 1.5 s and then hands over to a fresh one.
    float cycle = 0.0f;
    while (cycle < 1.0f) {
        float delta = engine::Time::DeltaTime();
        rotation = rotation + rotationOffset * delta;
        transform().SetEulerAngles(rotation);
        cycle += delta * 2.0f / 3.0f;
        co_await engine::NextFrame();
    }
    PlayRotationAnimation();
}

}  // namespace game
