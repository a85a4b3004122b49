#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace developer {

/// A developer's timing harness: puts many timed routines, or as many later
/// calls on the frames' unscaled time, in flight at once, to watch what they
/// cost in a profiler. Test and Check are the empty bodies the timings are
/// taken around. Placed in a scene by hand; nothing of the game calls it.
class StopwatchReadings final : public engine::Behaviour {
public:
    int iterations = 1000000;
    float delayInSeconds = 1.0f;

    /// iterations routines, each waiting delayInSeconds of game time, then Test.
    void CallCoroutine();
    /// iterations calls of Test, each delayInSeconds of unscaled time from now.
    void CallAsync();
    void Test() {}
    void Check() {}
    int PendingCalls() const { return pendingCalls_; }

protected:
    void Update() override;

private:
    engine::Routine WaitAndTest();

    double asyncDue_ = -1.0;  // unscaled time of the pending calls; < 0 when none
    int pendingCalls_ = 0;
};

}  // namespace developer
