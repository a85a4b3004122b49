/*
 * Moves items in world space, either in an arc that overshoots the target and settles back, or in
 * a straight slide for a wrong drop. Each public method first hangs the item under the flight
 * parent and then starts a routine, which hands the item to the item factory before running the
 * end action. Routines hold the item weakly and look it up again after each frame's wait, since it
 * may be destroyed in flight; in that case the arc and the slide end without their end action.
 */
#include "game/MainGame/FX/ItemInAnimation.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/world/Collider2D.h"
#include "game/MainGame/FX/WobbleAnimation.h"
#include "game/MainGame/Handler/ItemsFactory.h"

namespace game {
namespace {

// Leaves z alone, so the curves squash and stretch the item only in its plane.
engine::Vector3 ScaledXY(engine::Vector3 rest, float factor) {
    return {rest.x * factor, rest.y * factor, rest.z};
}

// Back under the item factory at the end of a flight, keeping the world position.
void ToFactory(engine::GameObject& item) {
    if (ItemsFactory* factory = ItemsFactory::Instance())
        item.transform().SetParent(&factory->transform(), true);
}

void SetColliderEnabled(engine::GameObject& item, bool enabled) {
    if (engine::Collider2D* collider = item.GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

}  // namespace

// Returns a point beyond end, on the line from start: from (0,0) to (4,0) with distance 1 gives
// (5,0). If the two points coincide there is no direction to follow, and end is returned instead
// of dividing by zero.
engine::Vector3 ItemInAnimation::CalculatePositionAtDistance(engine::Vector3 start, engine::Vector3 end,
                                                             float targetDistance) {
    engine::Vector3 along = end - start;
    float length = along.Magnitude();
    if (length <= 0.00001f) return end;
    return end + along * (targetDistance / length);
}

void ItemInAnimation::Reparent(engine::Transform& item) const {
    // Keeps the world position, so the item does not jump when it changes parent. With no parent
    // set it stays where it is.
    if (engine::GameObject* parent = _parentTransform.Get()) item.SetParent(&parent->transform(), true);
}

void ItemInAnimation::PlayItemAnimation(engine::Transform& itemTransform, engine::Vector3 startPosition,
                                        engine::Vector3 endPosition, std::function<void()> endAction) {
    Reparent(itemTransform);
    StartCoroutine(Flight(&itemTransform.gameObject(), startPosition, endPosition, std::move(endAction)));
}

void ItemInAnimation::PlayItemAnimationWithAction(engine::Transform& itemTransform,
                                                  engine::Vector3 endPosition, std::function<void()> action) {
    Reparent(itemTransform);
    StartCoroutine(FlightThen(&itemTransform.gameObject(), endPosition, std::move(action)));
}

void ItemInAnimation::PlayWrongDropAnimation(engine::Transform& itemTransform, engine::Vector3 endPosition,
                                             std::function<void()> endAction) {
    Reparent(itemTransform);
    StartCoroutine(WrongDrop(&itemTransform.gameObject(), endPosition, std::move(endAction)));
}

engine::Routine ItemInAnimation::Flight(engine::Weak<engine::GameObject> item, engine::Vector3 start,
                                        engine::Vector3 end, std::function<void()> endAction) {
    engine::GameObject* object = item.Get();
    if (object == nullptr) co_return;
    const engine::Vector3 rest = WobbleAnimation::RestScaleOf(object->transform());
    const engine::Vector3 over = CalculatePositionAtDistance(start, end, distance);
    // The bend sits 0.6 above the overshoot point, so the item climbs on the way and drops in at
    // the end. For start (0,0) and over (5,0), s = 0.5 blends a = (2.5,0.3) and b = (5,0.3) into
    // (3.75,0.3).
    const engine::Vector3 control = over + engine::Vector3::Up() * 0.6f;
    // Despite its name, _itemDropspeed is the arc's duration in seconds and must not be zero: 0.5
    // gives a 0.5 s arc and a 0.25 s settle.
    const float rate = 1.0f / _itemDropspeed;

    float t = 0.0f;
    while (t < 1.0f && (object = item.Get()) != nullptr) {
        t += engine::Time::DeltaTime() * rate;
        float s = _x_Curve.Evaluate(t);
        engine::Vector3 a = engine::Vector3::LerpUnclamped(start, control, s);
        engine::Vector3 b = engine::Vector3::LerpUnclamped(control, over, s);
        object->transform().SetPosition(engine::Vector3::LerpUnclamped(a, b, s));
        object->transform().SetLocalScale(ScaledXY(rest, _scaleCurve.Evaluate(t)));
        co_await engine::NextFrame();
    }
    if ((object = item.Get()) == nullptr) co_return;
    // The last step can pass t = 1 and the curve need not end at 1, so the item is put exactly
    // where the settle begins.
    object->transform().SetPosition(over);

    // The settle runs at twice the arc's rate; the callers' end action puts the item on its cell.
    t = 0.0f;
    while ((object = item.Get()) != nullptr) {
        t += engine::Time::DeltaTime() * 2.0f * rate;
        object->transform().SetPosition(engine::Vector3::LerpUnclamped(over, end, _y_Curve.Evaluate(t)));
        object->transform().SetLocalScale(ScaledXY(rest, _scaleCurve2.Evaluate(t)));
        co_await engine::NextFrame();
        // Tested after the wait, so the last settled pose is on screen for a frame before the item
        // is handed on.
        if (t >= 1.0f) break;
    }
    if ((object = item.Get()) == nullptr) co_return;
    if (game::WobbleAnimation* wobble = WobbleAnimation.Get())
        wobble->PlayAfterMoveWobbleAnimation(object->transform());
    ToFactory(*object);
    if (endAction) endAction();
}

engine::Routine ItemInAnimation::FlightThen(engine::Weak<engine::GameObject> item, engine::Vector3 end,
                                            std::function<void()> action) {
    engine::GameObject* object = item.Get();
    if (object == nullptr) co_return;
    // Shared with the end action given to Flight, which sets it from the other routine. Flight
    // never sets it when the item is destroyed, so the wait also ends on a lost item, and action
    // runs only after a landing.
    auto done = std::make_shared<bool>(false);
    StartCoroutine(Flight(item, object->transform().position(), end, [done] { *done = true; }));
    engine::WaitUntil finished([done, item] { return *done || item.Get() == nullptr; });
    co_await finished;
    if (*done && action) action();
}

engine::Routine ItemInAnimation::WrongDrop(engine::Weak<engine::GameObject> item, engine::Vector3 end,
                                           std::function<void()> endAction) {
    engine::GameObject* object = item.Get();
    if (object == nullptr) co_return;
    const engine::Vector3 start = object->transform().position();
    // The collider stays off for the whole slide and is switched on again only at the end, before
    // the end action; a slide cut short leaves it off.
    SetColliderEnabled(*object, false);
    float t = 0.0f;
    while (t < 1.0f && (object = item.Get()) != nullptr) {
        // Here the speed is a rate: a value of 4 takes 0.25 s. Lerp holds at end once t passes 1,
        // so no final placement is needed.
        t += engine::Time::DeltaTime() * _wrongDropspeed;
        object->transform().SetPosition(engine::Vector3::Lerp(start, end, t));
        co_await engine::NextFrame();
    }
    if ((object = item.Get()) == nullptr) co_return;
    SetColliderEnabled(*object, true);
    ToFactory(*object);
    if (endAction) endAction();
}

}  // namespace game
