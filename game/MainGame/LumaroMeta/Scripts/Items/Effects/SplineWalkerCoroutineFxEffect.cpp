/*
 * Readies and aims the copy that the base class flies along its spline: Prepare shows it and waits
 * for the frame's end before the walk, then Face may turn it each frame.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalkerCoroutineFxEffect.h"

namespace game {

void SplineWalkerCoroutineFxEffect::changeRotation() {
    if (engine::GameObject* copy = obj.Get()) copy->transform().Rotate(rotation);
}

engine::Routine SplineWalkerCoroutineFxEffect::Prepare(engine::GameObject& copy) {
    copy.SetActive(true);
    if (isManualRotation) copy.transform().SetEulerAngles(rotation);
    co_await engine::EndOfFrame();
}

void SplineWalkerCoroutineFxEffect::Face(engine::GameObject& copy, const BezierSpline&, float,
                                         engine::Vector3) {
    // A live target overrides the turn set by Prepare; without one that turn stays.
    if (engine::GameObject* target = lookAtTransform.Get())
        copy.transform().LookAt(target->transform().position());
}

}  // namespace game
