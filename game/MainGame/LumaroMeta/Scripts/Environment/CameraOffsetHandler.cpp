/*
 * Works out where the story camera should stand and glides it there. Targets are built from
 * _defaultCamPos, which Start records, so repeated moves do not add up. MoveCamera, FrameUncovered
 * and RecenterCamera choose a target, and Move runs the one routine that writes the position.
 */
#include "game/MainGame/LumaroMeta/Scripts/Environment/CameraOffsetHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/world/Camera.h"

namespace game {

void CameraOffsetHandler::Start() {
    if (engine::GameObject* camera = _camTransform.Get()) _defaultCamPos = camera->transform().position();
}

void CameraOffsetHandler::MoveCamera(engine::Vector3 offset) {
    if (offset.SqrMagnitude() < 1e-10f) return;
    Move(_defaultCamPos + offset);
}

float CameraOffsetHandler::FramingShift(float low, float high, float clearLow, float clearHigh,
                                        float margin) {
    const float bandLow = clearLow + margin, bandHigh = clearHigh - margin;
    // With a band of 0.5 to 1 and a margin of 0.02, the usable part is 0.52 to 0.98. A span of 0.2
    // to 1.1 is too long for it and gives 1.1 - 0.98 = 0.12; a span of 0.3 to 0.6 fits and gives
    // -0.22, the view moving down so that the span shows at 0.52 to 0.82.
    if (high - low > bandHigh - bandLow) return high - bandHigh;
    if (low < bandLow) return low - bandLow;
    if (high > bandHigh) return high - bandHigh;
    return 0.0f;
}

void CameraOffsetHandler::FrameUncovered(engine::Vector3 offset, const engine::Bounds& focus,
                                         float clearBottom, float clearTop) {
    constexpr float kMargin = 0.02f;  // of the view, between the focus and the popup's edge
    engine::GameObject* eye = _camTransform.Get();
    engine::Camera* camera = eye == nullptr ? nullptr : eye->GetComponent<engine::Camera>();
    if (camera == nullptr || focus.size.x <= 0.0f || focus.size.y <= 0.0f) {
        MoveCamera(offset);
        return;
    }
    // The focus as the view would show it from the offset place, wherever the camera stands now.
    const float viewHeight = 2.0f * camera->orthographicSize, viewWidth = viewHeight * camera->aspect();
    if (viewHeight <= 0.0f || viewWidth <= 0.0f) {
        MoveCamera(offset);
        return;
    }
    // The camera may be in mid-glide, so what it sees now is corrected by its distance from the
    // offset place. Standing 1 unit above it with a view 10 high, dy is 0.1: a point seen at 0.4
    // would be seen at 0.5 from there.
    const engine::Vector3 away = eye->transform().position() - (_defaultCamPos + offset);
    const engine::Vector3 low = camera->WorldToViewportPoint(focus.min());
    const engine::Vector3 high = camera->WorldToViewportPoint(focus.max());
    const float dx = away.x / viewWidth, dy = away.y / viewHeight;
    const float shiftX = FramingShift(low.x + dx, high.x + dx, 0.0f, 1.0f, kMargin);
    const float shiftY = FramingShift(low.y + dy, high.y + dy, clearBottom, clearTop, kMargin);
    // The shifts are shares of the view and become world units again here.
    const engine::Vector3 total = offset + engine::Vector3(shiftX * viewWidth, shiftY * viewHeight, 0.0f);
    if (total.SqrMagnitude() < 1e-10f) {
        RecenterCamera();
        return;
    }
    Move(_defaultCamPos + total);
}

void CameraOffsetHandler::RecenterCamera() {
    engine::GameObject* camera = _camTransform.Get();
    if (camera == nullptr || (camera->transform().position() - _defaultCamPos).SqrMagnitude() < 1e-10f)
        return;
    Move(_defaultCamPos);
}

void CameraOffsetHandler::Move(engine::Vector3 target) {
    // Two routines would both write the position, so the old one ends first.
    StopCoroutine(_moveRoutine);
    _moveRoutine = StartCoroutine(MoveRoutine(target));
}

engine::Routine CameraOffsetHandler::MoveRoutine(engine::Vector3 target) {
    engine::GameObject* camera = _camTransform.Get();
    if (camera == nullptr) co_return;
    const engine::Vector3 start = camera->transform().position();
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() / kMoveSeconds;
        // Fetched again after each wait, since the camera object may have gone meanwhile.
        camera = _camTransform.Get();
        if (camera == nullptr) co_return;
        // The last step usually takes t past 1; the clamp lands the camera on the target, not
        // beyond it.
        camera->transform().SetPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    _moveRoutine = engine::RoutineHandle();
}

}  // namespace game
