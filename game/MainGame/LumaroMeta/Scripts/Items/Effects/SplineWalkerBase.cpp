/*
 * Instantiates a template, awaits Prepare, moves the copy along a spline, then destroys it and
 * ends. obj marks a walk in progress, so another start while its copy lives ends at once. Walker,
 * copy and spline are looked up again each frame because they may vanish in between.
 */
#include "game/MainGame/LumaroMeta/Scripts/Items/Effects/SplineWalkerBase.h"

#include "engine/core/Time.h"

namespace game {

void SplineWalkerBase::Awake() {
    if (instantiateParent.Get() == nullptr) instantiateParent = &gameObject();
}

void SplineWalkerBase::Followpath() {
    StartCoroutine(EffectCoroutine());
}

engine::Routine SplineWalkerBase::Prepare(engine::GameObject&) {
    co_return;
}

void SplineWalkerBase::Face(engine::GameObject& copy, const BezierSpline& path, float t, engine::Vector3 at) {
    // LookAt is given a point, so the path's direction is added to the copy's position.
    copy.transform().LookAt(at + path.GetDirection(t));
}

engine::Routine SplineWalkerBase::EffectCoroutine() {
    engine::Weak<SplineWalkerBase> self(this);
    if (obj.Get() != nullptr || objectToAnimate == nullptr) {
        EndEffect();
        co_return;
    }
    engine::GameObject& made = engine::Instantiate(*objectToAnimate, instantiateParent.Get());
    obj = &made;
    engine::Weak<engine::GameObject> copy(made);
    co_await Prepare(made);
    for (float t = 0.0f; t < 1.0f;) {
        SplineWalkerBase* walker = self.Get();
        engine::GameObject* flying = copy.Get();
        BezierSpline* path = walker == nullptr ? nullptr : walker->spline.Get();
        if (walker == nullptr || flying == nullptr || path == nullptr) break;
        // Advanced before the move, so the last t may pass 1: from 0.95, a 0.1 second frame with
        // duration 1 gives 1.05.
        t += engine::Time::DeltaTime() / walker->duration;
        engine::Vector3 at = walker->PointAt(*path, t);
        flying->transform().SetPosition(at);
        if (walker->LookForward) walker->Face(*flying, *path, t, at);
        co_await engine::NextFrame();
    }
    // Also reached by the break, so a walk cut short by a lost walker or spline still removes its
    // copy.
    if (engine::GameObject* flying = copy.Get()) engine::Destroy(*flying);
    if (SplineWalkerBase* walker = self.Get()) {
        // Cleared before EndEffect, so a walk started from there passes the obj check.
        walker->obj = nullptr;
        walker->EndEffect();
    }
}

}  // namespace game
