/*
 * PlayEffect starts two endless routines, one moving the object and one recolouring its sprites,
 * each with its own timing. Bob records the rest position as it starts. EndEffect stops both, then
 * restores that position and the start colour.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/ItemHighlightFxEffect.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void ItemHighlightFxEffect::PlayEffect() {
    _transform = &gameObject();
    StartCoroutine(Bob());
    StartCoroutine(Pulse());
}

void ItemHighlightFxEffect::EndEffect() {
    // Stopped first, as a running routine would overwrite the restored values on its next frame.
    StopAllCoroutines();
    if (engine::GameObject* target = _transform.Get()) target->transform().SetPosition(_defaultPos);
    SetColour(startColor);
}

void ItemHighlightFxEffect::SetColour(engine::Color colour) {
    for (const engine::Weak<engine::SpriteRenderer>& entry : _spriteRenderers)
        if (engine::SpriteRenderer* renderer = entry.Get()) renderer->color = colour;
}

engine::Routine ItemHighlightFxEffect::Bob() {
    _defaultPos = transform().position();
    // The rest position is the middle of the travel: at height 2 with distance 0.3 the object
    // moves between 1.85 and 2.15.
    engine::Vector3 from = _defaultPos - engine::Vector3::Up() * (_moveDistance * 0.5f);
    engine::Vector3 to = from + engine::Vector3::Up() * _moveDistance;
    while (true) {
        for (float t = 0.0f; t < 1.0f;) {
            t += engine::Time::DeltaTime() * _moveSpeed;
            float p = engine::Clamp01(t);
            transform().SetPosition(from + (to - from) * p);
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
        std::swap(from, to);
    }
}

engine::Routine ItemHighlightFxEffect::Pulse() {
    engine::Color from = startColor;
    engine::Color to = _targetColor;
    while (true) {
        for (float t = 0.0f; t < 1.0f;) {
            // With a duration of 2, a frame of 0.5 seconds adds 0.25.
            t += engine::Time::DeltaTime() / _lerpDuration;
            SetColour(engine::Color::Lerp(from, to, engine::Clamp01(t)));
            co_await engine::NextFrame();
        }
        co_await engine::NextFrame();
        std::swap(from, to);
    }
}

}  // namespace game
