/*
 * Fades and blacks out the character by driving one float property on the materials of all
 * renderers gathered at initialisation. The public calls show the object, then hand a value
 * function to StartTransition, whose routine writes the value each frame and calls back at the
 * end. Alpha and blackout share the single textureRoutine slot, so only one transition runs at a
 * time.
 */
#include "game/MainGame/LumaroMeta/Scripts/Character/CharacterRenderersHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/material/Material.h"

namespace game {

namespace {

std::function<float(float)> Linear(float from, float to) {
    // Clamped because the last step of a transition can pass 1.
    return [from, to](float t) { return from + std::clamp(t, 0.0f, 1.0f) * (to - from); };
}

}  // namespace

void CharacterRenderersHandler::OnCharacterInit(engine::GameObject& root) {
    renderers.clear();
    for (engine::Renderer* renderer : root.GetComponentsInChildren<engine::Renderer>(true))
        renderers.emplace_back(renderer);
}

void CharacterRenderersHandler::SetRenderersActive(bool active) {
    gameObject().SetActive(active);
}

void CharacterRenderersHandler::SetInstantAlpha(float value) {
    SetRenderersActive(true);
    SetMaterialValue(value, MESH_ALPHA);
}

void CharacterRenderersHandler::FadeCharacter(std::function<void()> onComplete) {
    SetRenderersActive(true);
    engine::Weak<CharacterRenderersHandler> self(this);
    StartTransition(MESH_ALPHA, lerpDuration, Linear(1.0f, 0.0f), [self, onComplete] {
        if (CharacterRenderersHandler* handler = self.Get()) {
            // Hidden first, then set back to full alpha, so the restored value is not seen and the
            // next blackout or its undo shows an opaque figure.
            handler->SetRenderersActive(false);
            handler->SetMaterialValue(1.0f, MESH_ALPHA);
        }
        if (onComplete) onComplete();
    });
}

void CharacterRenderersHandler::UndoCharacterFade(std::function<void()> onComplete) {
    SetRenderersActive(true);
    StartTransition(MESH_ALPHA, lerpDuration, Linear(0.0f, 1.0f), std::move(onComplete));
}

void CharacterRenderersHandler::BlackoutCharacter(std::function<void()> onComplete) {
    SetRenderersActive(true);
    StartTransition(BLACKOUT, lerpDuration, Linear(0.0f, 1.0f), std::move(onComplete));
}

void CharacterRenderersHandler::UndoCharacterBlackout(std::function<void()> onComplete) {
    SetRenderersActive(true);
    StartTransition(BLACKOUT, lerpDuration, Linear(1.0f, 0.0f), std::move(onComplete));
}

void CharacterRenderersHandler::UndoCharacterBlackout(const engine::AnimationCurve& curve,
                                                      std::function<void()> onComplete) {
    SetRenderersActive(true);
    // The curve is read as progress of the undo: 0 is fully black and 1 is clear, so a curve value
    // of 0.25 writes 0.75.
    StartTransition(
        BLACKOUT, curveDuration, [curve](float t) { return 1.0f - curve.Evaluate(t); },
        std::move(onComplete));
}

void CharacterRenderersHandler::SetMaterialValue(float value, const std::string& propertyName) {
    for (const engine::Weak<engine::Renderer>& weak : renderers)
        if (engine::Renderer* renderer = weak.Get()) renderer->material()->SetFloat(propertyName, value);
}

void CharacterRenderersHandler::StartTransition(std::string property, float seconds,
                                                std::function<float(float)> value,
                                                std::function<void()> onComplete) {
    // The transition in progress wins: a request made meanwhile is dropped together with its
    // onComplete, so callers must not count on an answer then.
    if (textureRoutine.Running()) return;
    textureRoutine =
        StartCoroutine(Transition(std::move(property), seconds, std::move(value), std::move(onComplete)));
}

engine::Routine CharacterRenderersHandler::Transition(std::string property, float seconds,
                                                      std::function<float(float)> value,
                                                      std::function<void()> onComplete) {
    // With seconds = 2 and frames of 0.5 seconds, t runs 0.25, 0.5, 0.75, 1, 1.25. The first write
    // is already one step in, and the last can overshoot.
    for (float t = 0.0f; t <= 1.0f;) {
        t += engine::Time::DeltaTime() / seconds;
        SetMaterialValue(value(t), property);
        co_await engine::NextFrame();
    }
    // Lands on the exact end value, since a curve may give something else for a t past 1.
    SetMaterialValue(value(1.0f), property);
    // Freed before the callback, so that the callback can start the next transition; with the slot
    // still running, StartTransition would ignore it.
    textureRoutine = engine::RoutineHandle();
    if (onComplete) onComplete();
}

}  // namespace game
