/*
 * Runs an order card's exit as overlapping coroutines stepped by frame time. Leave starts one
 * part, waits, and starts the next without waiting for the first to end. Shrink and Narrow carry
 * their own progress from 0 to 1 and look their weak references up again each frame, so a part
 * destroyed midway is skipped. With the default speed of 2 and delay of 0.2, the parts begin at 0,
 * 0.2 and 0.4 s and take 0.5 s each, so the action runs at about 0.9 s.
 */
#include "game/MainGame/CharacterRig/CustomerOutAnimation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void CustomerOutAnimation::OnOrderCompleteAnimation(std::function<void()> action) {
    _onOrderComplete = std::move(action);
    StartCoroutine(Leave());
}

engine::Routine CustomerOutAnimation::Leave() {
    StartCoroutine(Shrink(_customerRect, _customerCanvas, _glow));
    engine::WaitSeconds first(_delay);
    co_await first;
    StartCoroutine(Shrink(_orderBgRect, _orderBg, nullptr));
    engine::WaitSeconds second(_delay);
    co_await second;
    StartCoroutine(Narrow());
}

engine::Routine CustomerOutAnimation::Shrink(engine::Weak<engine::RectTransform> rect,
                                             engine::Weak<engine::CanvasGroup> group,
                                             engine::Weak<engine::CanvasGroup> alsoFaded) {
    engine::RectTransform* start = rect.Get();
    // Keeps x and z; y is set to the factor itself, not multiplied by its starting value.
    engine::Vector3 scale = start != nullptr ? start->transform().localScale() : engine::Vector3::One();
    float t = 0.0f;
    do {
        t += engine::Time::DeltaTime() * _bgAnimSpeed;
        // Kept at 0 past the end: a last long frame would turn the part upside down.
        float a = std::max(0.0f, (1.0f - t) * _bgScaleCurve.Evaluate(t));
        if (engine::CanvasGroup* g = group.Get()) g->alpha = a;
        if (engine::CanvasGroup* g = alsoFaded.Get()) g->alpha = a;
        if (engine::RectTransform* r = rect.Get()) r->transform().SetLocalScale({scale.x, a, scale.z});
        co_await engine::NextFrame();
    } while (t < 1.0f);
}

engine::Routine CustomerOutAnimation::Narrow() {
    engine::RectTransform* start = _mainrect.Get();
    // The loop scales this starting width; measuring anew each frame would compound the narrowing.
    float width = start != nullptr ? start->rect().width : 0.0f;
    float t = 0.0f;
    do {
        t += engine::Time::DeltaTime() * _bgAnimSpeed;
        if (engine::CanvasGroup* g = _maincanvasGroup.Get()) g->alpha = 1.0f - std::clamp(t, 0.0f, 1.0f);
        if (engine::RectTransform* r = _mainrect.Get())
            r->SetSizeDelta({width * std::max(0.0f, 1.0f - t), r->sizeDelta().y});
        co_await engine::NextFrame();
    } while (t < 1.0f);
    if (_onOrderComplete) _onOrderComplete();
}

}  // namespace game
