#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace game {

/// Runs timed routines for code that has no behaviour of its own, on one
/// persistent object that lives for the whole run. The runner that woke last
/// is Instance(); routines on it stop only when it is destroyed, not when the
/// code that started them is switched off.
class CoroutineRunner final : public engine::Behaviour {
public:
    static CoroutineRunner* Instance() { return instance_.Get(); }

    /// Calls action (may be empty) after `delay` seconds of game time; a delay
    /// of 0 still waits one frame.
    static engine::RoutineHandle DelayedInvoke(float delay, std::function<void()> action);
    /// Calls action every `delay` seconds of game time until stopped.
    static engine::RoutineHandle RepeatInvoke(std::function<void()> action, float delay);
    static engine::RoutineHandle StartCoroutine(engine::Routine routine);
    /// Stops the routine if the handle holds one, and always empties the handle.
    static void StopCoroutine(engine::RoutineHandle& handle);

    /// The same on this runner instead of Instance().
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    void StopRoutine(engine::RoutineHandle& handle);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Routine Delayed(float delay, std::function<void()> action);
    static engine::Routine Repeat(std::function<void()> action, float delay);

    static inline engine::Weak<CoroutineRunner> instance_;
};

}  // namespace game
