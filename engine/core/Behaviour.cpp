/*
 * Turns the enabled flag into paired OnEnable and OnDisable calls, and lets a behaviour start
 * coroutines only while it is active and enabled; the current World's scheduler runs them.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && IsAwake() && !IsBeingDestroyed() && gameObject().activeInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored even when this returns early; waking the object later reads it and
    // enables the behaviour then.
    if (!IsAwake() || IsBeingDestroyed() || !gameObject().activeInHierarchy()) return;
    World* world = World::Current();
    if (enabled) {
        if (!enableCalled_) {
            enableCalled_ = true;
            OnEnable();
            if (world != nullptr) world->OnBehaviourEnabled(*this);
        }
    } else if (enableCalled_) {
        // Cleared before the hook, so an OnDisable that deactivates its own object does not get
        // called a second time.
        enableCalled_ = false;
        StopAllCoroutines();
        OnDisable();
    }
}

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    World* world = World::Current();
    if (world == nullptr || !isActiveAndEnabled()) {
        Log::Warning("routine not started: '" + gameObject().name() + "' is not active and enabled");
        return {};
    }
    return world->routines().Start(std::move(routine), this);
}

void Behaviour::StopAllCoroutines() {
    if (World* world = World::Current()) world->routines().StopAllOf(this);
}

}  // namespace engine
