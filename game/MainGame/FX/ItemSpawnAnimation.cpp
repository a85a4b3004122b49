/*
 * Plays a pop by scaling and tilting an object from two curves, one routine per call. Both public
 * overloads prepare the object first, a board item by its position and a card by its scale, and
 * then hand over to the same routine. The cards share one remembered scale, taken from the first
 * of them.
 */
#include "game/MainGame/FX/ItemSpawnAnimation.h"

#include "engine/core/Time.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

void ItemSpawnAnimation::PlayItemSpawnAnimation(BaseItem& baseItem, std::function<void()> animationEndAction,
                                                bool) {
    baseItem.SetPosition();
    StartCoroutine(Pop(&baseItem.gameObject(), std::move(animationEndAction), false));
}

void ItemSpawnAnimation::PlayItemSpawnAnimation(engine::Transform& itemTransform,
                                                std::function<void()> animationEndAction, bool) {
    SetLastAnimatedItemScale(itemTransform);
    StartCoroutine(Pop(&itemTransform.gameObject(), std::move(animationEndAction), true));
}

// A pop that was stopped midway leaves a card at a partial scale; resetting it here keeps the next
// pop from taking that as its base.
void ItemSpawnAnimation::SetLastAnimatedItemScale(engine::Transform& itemTransform) {
    if ((lastAnimatedItemScale - engine::Vector3::Zero()).SqrMagnitude() < 1e-10f)
        lastAnimatedItemScale = itemTransform.localScale();
    if ((itemTransform.localScale() - lastAnimatedItemScale).SqrMagnitude() >= 1e-10f)
        itemTransform.SetLocalScale(lastAnimatedItemScale);
}

void ItemSpawnAnimation::StopAllAnimation() {
    StopAllCoroutines();
}

engine::Routine ItemSpawnAnimation::Pop(engine::Weak<engine::GameObject> target,
                                        std::function<void()> animationEndAction, bool upright) {
    // The end action comes first: the merge puts the new item's look in place before it pops.
    if (animationEndAction) animationEndAction();
    engine::GameObject* object = target.Get();
    if (object == nullptr) co_return;
    // Read after the end action, so a scale set by that action becomes the base of the pop.
    const engine::Vector3 start = object->transform().localScale();
    const engine::Vector3 tilt(0.0f, 0.0f, _zRotation);
    float t = 0.0f;
    while ((object = target.Get()) != nullptr) {
        t += engine::Time::DeltaTime() * _speed;
        object->transform().SetEulerAngles(
            engine::Vector3::LerpUnclamped({}, tilt, _rotationCurve.Evaluate(t)));
        float factor = _scaleCurve.Evaluate(t);
        // Always from the starting scale, so factors don't compound: a start of (2, 2, 1) with
        // factor 1.5 gives (3, 3, 1).
        object->transform().SetLocalScale({start.x * factor, start.y * factor, start.z});
        co_await engine::NextFrame();
        if (t >= 1.0f) break;
    }
    // A board item keeps the tilt its curve ends on.
    if (upright) {
        if ((object = target.Get()) != nullptr) object->transform().SetEulerAngles({});
    }
}

}  // namespace game
