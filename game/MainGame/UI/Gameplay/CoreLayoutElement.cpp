/*
 * Animates a widget's scale with one coroutine at a time and lays the strip out again after each
 * step. Showing activates the object before the routine starts, while hiding deactivates it only
 * once the shrink has ended.
 */
#include "game/MainGame/UI/Gameplay/CoreLayoutElement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/MainGame/UI/Gameplay/GameplayLayoutHandler.h"

namespace game {
namespace {

float CurveAt(float progress) {
    GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance();
    return layout != nullptr ? layout->AnimationCurve().Evaluate(progress) : progress;
}

}  // namespace

void CoreLayoutElement::SetActive(bool value) {
    if (value == gameObject().activeSelf()) return;
    if (value) gameObject().SetActive(true);
    if (scaleRoutine) {
        scaleRoutine->Stop();
        scaleRoutine.reset();
    }
    // A widget under an inactive parent cannot run a routine: jump to the end.
    if (!isActiveAndEnabled()) {
        if (!value) gameObject().SetActive(false);
        return;
    }
    scaleRoutine = StartCoroutine(Scale(value));
}

engine::Routine CoreLayoutElement::Scale(bool growing) {
    // Starting below 1 makes the routine suspend at least once, so its final reset cannot come
    // before SetActive has stored the handle.
    float progress = 0.0f;
    while (true) {
        const float scale = CurveAt(growing ? progress : 1.0f - progress);
        const engine::Vector3 current = transform().localScale();
        transform().SetLocalScale({scale, scale, current.z});
        if (GameplayLayoutHandler* layout = GameplayLayoutHandler::Instance()) layout->RebuildLayout();
        if (progress >= 1.0f) break;
        co_await engine::NextFrame();
        // With time 2, a frame of 0.1 s adds 0.05; the cap makes the last pass draw the curve's
        // exact end.
        progress = time > 0.0f ? std::min(1.0f, progress + engine::Time::DeltaTime() / time) : 1.0f;
    }
    scaleRoutine.reset();
    if (!growing) gameObject().SetActive(false);
}

}  // namespace game
