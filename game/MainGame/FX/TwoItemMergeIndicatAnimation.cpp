/*
 * Moves two items toward each other in a repeating coroutine and puts them back when stopped.
 * PlayIndication records both objects and their positions before it starts the cycle, and
 * StopIndication relies on those records. The items are held weakly and looked up again at each
 * step, because either can be destroyed while the cycle waits.
 */
#include "game/MainGame/FX/TwoItemMergeIndicatAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/MainGame/SoundHandling/SoundHandler.h"

namespace game {
namespace {

engine::Vector3 UnitOrZero(engine::Vector3 v) {
    float length = v.Magnitude();
    // Two items on the same spot give a zero vector instead of a division by zero, so neither
    // moves.
    return length <= 0.00001f ? engine::Vector3::Zero() : v * (1.0f / length);
}

}  // namespace

void TwoItemMergeIndicatAnimation::PlayIndication(engine::Transform& item1Transform,
                                                  engine::Transform& item2Transform) {
    _item1Transform = &item1Transform.gameObject();
    _item2Transform = &item2Transform.gameObject();
    _item1DefaultPosition = item1Transform.position();
    _item2DefaultPosition = item2Transform.position();
    StartCoroutine(Cycle());
}

void TwoItemMergeIndicatAnimation::StopIndication() {
    // Stopped first, so that no later step of the cycle can move the items off the restored
    // positions.
    StopAllCoroutines();
    if (engine::GameObject* item = _item1Transform.Get())
        item->transform().SetPosition(_item1DefaultPosition);
    if (engine::GameObject* item = _item2Transform.Get())
        item->transform().SetPosition(_item2DefaultPosition);
}

engine::Routine TwoItemMergeIndicatAnimation::Cycle() {
    // The cycles chain for as long as the hint shows; each plays the sound again.
    while (true) {
        if (SoundHandler* sound = SoundHandler::Instance()) sound->PlaySound(SoundType::MergeIndication);
        engine::GameObject* first = _item1Transform.Get();
        engine::GameObject* second = _item2Transform.Get();
        if (first == nullptr || second == nullptr) co_return;
        // Read anew in each cycle, so an offset left by a curve that ends above 0 carries into the
        // next one.
        const engine::Vector3 p1 = first->transform().position();
        const engine::Vector3 p2 = second->transform().position();
        // With items at x 0 and x 1 and _amount 0.12, the targets are 0.12 and 0.88.
        const engine::Vector3 t1 = p1 + UnitOrZero(p2 - p1) * _amount;
        const engine::Vector3 t2 = p2 + UnitOrZero(p1 - p2) * _amount;
        float t = 0.0f;
        // The test follows the step, so the curve is also applied once at t of 1 or more; at
        // _speed 2 a nudge takes about half a second.
        do {
            t += engine::Time::DeltaTime() * _speed;
            float g = std::clamp(_curve.Evaluate(t), 0.0f, 1.0f);
            if (engine::GameObject* a = _item1Transform.Get())
                a->transform().SetPosition(engine::Vector3::Lerp(p1, t1, g));
            if (engine::GameObject* b = _item2Transform.Get())
                b->transform().SetPosition(engine::Vector3::Lerp(p2, t2, g));
            co_await engine::NextFrame();
        } while (t < 1.0f);
        co_await engine::WaitSeconds(2.0f);
    }
}

}  // namespace game
