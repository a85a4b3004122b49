#include "game/MainGame/LumaroMeta/Scripts/Environment/CameraOffsetHandler.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace game {

void CameraOffsetHandler::Start() {
    if (engine::GameObject* camera = _camTransform.Get()) _defaultCamPos = camera->transform().position();
}

void CameraOffsetHandler::MoveCamera(engine::Vector3 offset) {
    if (offset.SqrMagnitude() < 1e-10f) return;
    Move(_defaultCamPos + offset);
}

void CameraOffsetHandler::RecenterCamera() {
    engine::GameObject* camera = _camTransform.Get();
    if (camera == nullptr || (camera->transform().position() - _defaultCamPos).SqrMagnitude() < 1e-10f)
        return;
    Move(_defaultCamPos);
}

void CameraOffsetHandler::Move(engine::Vector3 target) {
    StopCoroutine(_moveRoutine);
    _moveRoutine = StartCoroutine(MoveRoutine(target));
}

engine::Routine CameraOffsetHandler::MoveRoutine(engine::Vector3 target) {
    engine::GameObject* camera = _camTransform.Get();
    if (camera == nullptr) co_return;
    const engine::Vector3 start = camera->transform().position();
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() / kMoveSeconds;
        camera = _camTransform.Get();
        if (camera == nullptr) co_return;
        camera->transform().SetPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    _moveRoutine = engine::RoutineHandle();
}

}  // namespace game
