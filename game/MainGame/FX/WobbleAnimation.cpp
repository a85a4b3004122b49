/*
 * Plays a short scale-and-turn wobble on an object and keeps a list of the objects now wobbling.
 * The play methods differ in curve, action and final turn reset, but all pass through Begin, which
 * lists the object or refuses it, and then start the Wobble coroutine. Wobble takes the object off
 * the list when it ends, and until then further requests for that object are refused.
 */
#include "game/MainGame/FX/WobbleAnimation.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/MainGame/Gameplay/Items/BaseItem.h"

namespace game {

engine::Vector3 WobbleAnimation::RestScaleOf(const engine::Transform& transform) {
    if (const BaseItem* item = transform.gameObject().GetComponent<BaseItem>()) return item->RestScale();
    return transform.localScale();
}

bool WobbleAnimation::IsWobbling(const engine::GameObject& object) const {
    for (const engine::Weak<engine::GameObject>& entry : animatedItemTransformList) {
        if (entry.Get() == &object) return true;
    }
    return false;
}

bool WobbleAnimation::Begin(engine::Transform& objectTransform) {
    // Entries whose object is gone are swept out before the test, so the list holds live objects
    // only when the new one is added.
    std::erase_if(animatedItemTransformList,
                  [](const engine::Weak<engine::GameObject>& entry) { return entry.Get() == nullptr; });
    if (IsWobbling(objectTransform.gameObject())) return false;
    animatedItemTransformList.emplace_back(&objectTransform.gameObject());
    return true;
}

void WobbleAnimation::PlayWobbleAnimation(engine::Transform& objectTransform, std::function<void()> action) {
    if (!Begin(objectTransform)) return;
    // The object is already listed here, so a wobble that the action itself requests for it is
    // dropped.
    if (action) action();
    lastWobble_ = StartCoroutine(Wobble(&objectTransform.gameObject(), &_wabbleCurve, false));
}

void WobbleAnimation::PlayWobbleUIAnimation(engine::Transform& uiTransform, std::function<void()> action) {
    if (!Begin(uiTransform)) return;
    if (action) action();
    StartCoroutine(Wobble(&uiTransform.gameObject(), &_wabbleCurve, false));
}

void WobbleAnimation::PlayAfterMoveWobbleAnimation(engine::Transform& objectTransform) {
    if (!Begin(objectTransform)) return;
    StartCoroutine(Wobble(&objectTransform.gameObject(), &_wabbleCurve2, true));
}

void WobbleAnimation::SetLastAnimatedItemScale(engine::Transform& itemTransform) {
    // A zero vector means that no scale is recorded yet. The first call stores the item's scale;
    // later calls set an item back to it when the two differ by about 0.00001 or more.
    if ((lastAnimatedItemScale - engine::Vector3::Zero()).SqrMagnitude() < 1e-10f)
        lastAnimatedItemScale = itemTransform.localScale();
    if ((itemTransform.localScale() - lastAnimatedItemScale).SqrMagnitude() >= 1e-10f)
        itemTransform.SetLocalScale(lastAnimatedItemScale);
}

engine::Routine WobbleAnimation::Wobble(engine::Weak<engine::GameObject> target,
                                        const engine::AnimationCurve* curve, bool resetTurn) {
    engine::GameObject* object = target.Get();
    if (object == nullptr) co_return;
    // Taken before the first scale is written: for an object without a BaseItem this is its local
    // scale, which the loop below changes.
    const engine::Vector3 rest = RestScaleOf(object->transform());
    // The punch and the scale loop share one length, 0.25 seconds at _speed 4. _speed must be
    // above 0, or t never reaches 1.
    engine::Tween punch =
        engine::Tweens::PunchRotation(object->transform(), {0.0f, 0.0f, 10.0f}, 1.0f / _speed, 2, 1.0f);
    if (_rotationCurve.Length() > 0) punch.SetEase(_rotationCurve);
    punch.OnComplete([target] {
        if (engine::GameObject* turned = target.Get()) turned->transform().SetLocalEulerAngles({});
    });
    float t = 0.0f;
    while (t < 1.0f && (object = target.Get()) != nullptr) {
        t += engine::Time::DeltaTime() * _speed;
        float factor = curve->Evaluate(t);
        // Nothing resets the scale afterwards, so the curve has to end at 1 for the object to
        // finish on its rest scale.
        object->transform().SetLocalScale({rest.x * factor, rest.y * factor, rest.z});
        co_await engine::NextFrame();
    }
    // Looked up again, since the object can have been destroyed during the last wait.
    object = target.Get();
    if (resetTurn && object != nullptr) object->transform().SetLocalEulerAngles({});
    std::erase_if(animatedItemTransformList, [object](const engine::Weak<engine::GameObject>& entry) {
        return entry.Get() == nullptr || entry.Get() == object;
    });
}

}  // namespace game
