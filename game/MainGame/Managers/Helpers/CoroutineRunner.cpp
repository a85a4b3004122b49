/*
 * Starts delayed and repeating calls as coroutines on the runner that woke last. The static calls
 * wrap the action in Delayed or Repeat and pass it through StartCoroutine to that runner's
 * StartRoutine, which hands it to Behaviour. Without a runner nothing starts: an error is logged
 * and the caller gets an empty handle.
 */
#include "game/MainGame/Managers/Helpers/CoroutineRunner.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"

namespace game {

void CoroutineRunner::Awake() {
    static const bool resetRegistered = [] {
        engine::StaticResets::Register([] { instance_.Reset(); });
        return true;
    }();
    (void)resetRegistered;
    // Replaces an earlier runner without stopping the routines that run on it.
    instance_ = this;
}

void CoroutineRunner::OnDestroy() {
    StopAllCoroutines();
}

engine::RoutineHandle CoroutineRunner::StartCoroutine(engine::Routine routine) {
    CoroutineRunner* runner = Instance();
    if (runner == nullptr) {
        engine::Log::Error("CoroutineRunner: no runner in the scene; routine not started");
        return {};
    }
    return runner->StartRoutine(std::move(routine));
}

engine::RoutineHandle CoroutineRunner::DelayedInvoke(float delay, std::function<void()> action) {
    return StartCoroutine(Delayed(delay, std::move(action)));
}

engine::RoutineHandle CoroutineRunner::RepeatInvoke(std::function<void()> action, float delay) {
    return StartCoroutine(Repeat(std::move(action), delay));
}

void CoroutineRunner::StopCoroutine(engine::RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

engine::RoutineHandle CoroutineRunner::StartRoutine(engine::Routine routine) {
    return Behaviour::StartCoroutine(std::move(routine));
}

void CoroutineRunner::StopRoutine(engine::RoutineHandle& handle) {
    handle.Stop();
    handle = {};
}

engine::Routine CoroutineRunner::Delayed(float delay, std::function<void()> action) {
    co_await engine::WaitSeconds(delay);
    if (action) action();
}

engine::Routine CoroutineRunner::Repeat(std::function<void()> action, float delay) {
    // Waits before the first call too: a delay of 2 calls at about 2, 4 and 6 seconds.
    while (true) {
        co_await engine::WaitSeconds(delay);
        if (action) action();
    }
}

}  // namespace game
