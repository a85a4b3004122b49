/*
 * Drives the slide as one routine per call, run on this component and holding the three objects by
 * weak handle, so each may vanish on the way. The item changes parent before the routine starts
 * and again after it, and in between its place is worked out anew each frame from the two ends.
 * Several slides can run side by side, since the routine keeps its progress in locals.
 */
#include "game/MainGame/FX/ItemSlideAnimation.h"

#include "engine/core/Time.h"
#include "game/MainGame/Handler/ItemsFactory.h"

namespace game {

void ItemSlideAnimation::PlaySlideAnimation(engine::Transform& itemTransform,
                                            engine::Transform& startPosition, engine::Transform& endPosition,
                                            std::function<void()> endAction) {
    if (engine::GameObject* parent = _parentTransform.Get())
        itemTransform.SetParent(&parent->transform(), true);
    StartCoroutine(Slide(&itemTransform.gameObject(), &startPosition.gameObject(), &endPosition.gameObject(),
                         std::move(endAction)));
}

engine::Routine ItemSlideAnimation::Slide(engine::Weak<engine::GameObject> item,
                                          engine::Weak<engine::GameObject> start,
                                          engine::Weak<engine::GameObject> end,
                                          std::function<void()> endAction) {
    // The last known ends stand in for an end object that goes away on the way.
    engine::Vector3 from = start.Get() != nullptr ? start->transform().position() : engine::Vector3{};
    engine::Vector3 to = end.Get() != nullptr ? end->transform().position() : from;
    float t = 0.0f;
    while (engine::GameObject* object = item.Get()) {
        // At the default speed of 6 and 60 frames a second, t grows by 0.1 a frame, so a slide
        // lasts about ten frames.
        t += engine::Time::DeltaTime() * _speed;
        if (engine::GameObject* a = start.Get()) from = a->transform().position();
        if (engine::GameObject* b = end.Get()) to = b->transform().position();
        object->transform().SetPosition(engine::Vector3::Lerp(from, to, t));
        co_await engine::NextFrame();
        // Tested after the wait, so the item spends a frame at its final place before it changes
        // parent.
        if (t >= 1.0f) break;
    }
    if (engine::GameObject* object = item.Get()) {
        if (ItemsFactory* factory = ItemsFactory::Instance())
            object->transform().SetParent(&factory->transform(), true);
    }
    if (endAction) endAction();
}

}  // namespace game
