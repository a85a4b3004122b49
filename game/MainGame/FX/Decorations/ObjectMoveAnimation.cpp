/*
 * Flies a fresh copy of an object to a target, one coroutine per copy, so several can be under way
 * at once. Animate makes the copy and records it in cloneObject; Move steers it each frame, then
 * removes it from that list, destroys it and reports the landing. Objects are held weakly and
 * looked up again after every wait, because any of them may be destroyed between frames.
 */
#include "game/MainGame/FX/Decorations/ObjectMoveAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace game {

void ObjectMoveAnimation::Animate(engine::GameObject& target, bool upward,
                                  std::function<void()> stepComplete) {
    engine::GameObject* original = objectToAnimate.Get();
    engine::GameObject* start = startPoss.Get();
    if (original == nullptr || start == nullptr || !gameObject().activeInHierarchy()) return;
    engine::GameObject* parent = instantiateParent.Get();
    engine::GameObject& copy = engine::Instantiate(*original, parent != nullptr ? parent : &gameObject());
    copy.transform().SetPosition(start->transform().position());
    // A copy of an inactive original would otherwise stay hidden.
    copy.SetActive(true);
    cloneObject.emplace_back(&copy);
    StartCoroutine(Move(&copy, &target, upward, std::move(stepComplete)));
}

engine::Routine ObjectMoveAnimation::Move(engine::Weak<engine::GameObject> copy,
                                          engine::Weak<engine::GameObject> target, bool upward,
                                          std::function<void()> stepComplete) {
    engine::GameObject* from = startPoss.Get();
    engine::GameObject* to = target.Get();
    if (from == nullptr || to == nullptr) co_return;
    engine::Vector3 s = from->transform().position();
    engine::Vector3 e = to->transform().position();
    // Control point of the arc, fixed for the whole move. From (0, 0) to (4, 2) with uppermid 5 it
    // is (2, 7) upward, or (2, -2) downward.
    engine::Vector3 m{(s.x + e.x) / 2.0f, upward ? e.y + uppermid : e.y - uppermid + 1.0f, e.z};
    float rate = 1.0f / std::max(time, 1e-4f);
    float t = 0.0f;
    do {
        t += engine::Time::DeltaTime() * rate;
        engine::GameObject* moving = copy.Get();
        engine::GameObject* aim = target.Get();
        // Either object being gone ends the move here, with no bounce and no stepComplete.
        if (moving == nullptr || aim == nullptr) co_return;
        float h = moveCurve.Evaluate(t);
        engine::Vector3 p1 = engine::Vector3::LerpUnclamped(s, m, h);
        // Uses the target's present position, so the end of the arc follows a target that moves.
        engine::Vector3 p2 = engine::Vector3::LerpUnclamped(m, aim->transform().position(), h);
        // Blending the two blends gives a quadratic Bezier curve. In the upward example h = 0.5
        // gives p1 = (1, 3.5), p2 = (3, 4.5) and the point (2, 4).
        engine::Vector3 at = engine::Vector3::LerpUnclamped(p1, p2, h);
        moving->transform().SetPosition(at);
        moving->transform().SetLocalScale(
            engine::Vector3::LerpUnclamped(startSize, endSize, scaleCurve.Evaluate(t)));
        if (isLookAt) {
            engine::Vector3 toward = aim->transform().position() - at;
            // atan2 measures from the x axis, so a target straight above gives 90 - 90 = 0, no
            // turn, and one to the right gives -90.
            float angle =
                std::atan2(toward.y, toward.x) * engine::kRad2Deg - 90.0f;  // the up axis at the target
            moving->transform().SetEulerAngles({0.0f, 0.0f, angle});
        }
        co_await engine::NextFrame();
    } while (t < 1.0f);
    if (engine::GameObject* done = copy.Get()) {
        // The entry is matched by pointer, so it is removed while the copy still exists.
        std::erase_if(cloneObject,
                      [done](const engine::Weak<engine::GameObject>& c) { return c.Get() == done; });
        engine::Destroy(*done);
    }
    // Runs beside stepComplete, which does not wait for the bounce to finish.
    if (useOnPlaceAnimation) StartCoroutine(Bounce(target));
    if (stepComplete) stepComplete();
}

engine::Routine ObjectMoveAnimation::Bounce(engine::Weak<engine::GameObject> target) {
    float rate = 1.0f / std::max(speedOnPlace, 1e-4f);
    for (float t = 0.0f; t < 1.0f;) {
        t += engine::Time::DeltaTime() * rate;
        engine::GameObject* object = target.Get();
        if (object == nullptr) co_return;
        object->transform().SetLocalScale(
            engine::Vector3::LerpUnclamped(startSizeOnPlace, endSizeOnPlace, scaleCurveOnPlace.Evaluate(t)));
        co_await engine::NextFrame();
    }
    // The loop's last t usually lands past 1, so the scale is set once more at exactly 1 to leave
    // the target at the curve's end.
    if (engine::GameObject* object = target.Get())
        object->transform().SetLocalScale(engine::Vector3::LerpUnclamped(startSizeOnPlace, endSizeOnPlace,
                                                                         scaleCurveOnPlace.Evaluate(1.0f)));
}

void ObjectMoveAnimation::OnDisable() {
    for (engine::Weak<engine::GameObject>& entry : cloneObject)
        if (engine::GameObject* copy = entry.Get()) engine::Destroy(*copy);
    cloneObject.clear();
}

}  // namespace game
