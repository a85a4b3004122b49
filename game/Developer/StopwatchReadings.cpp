#include "game/Developer/StopwatchReadings.h"

#include "engine/core/Time.h"

namespace developer {

void StopwatchReadings::CallCoroutine() {
    for (int i = 0; i < iterations; ++i)
        StartCoroutine(WaitAndTest());
}

engine::Routine StopwatchReadings::WaitAndTest() {
    co_await engine::WaitSeconds(delayInSeconds);
    Test();
}

void StopwatchReadings::CallAsync() {
    // Every call of one batch falls due at the same moment: one deadline stands for them all.
    asyncDue_ = engine::Time::UnscaledTime() + delayInSeconds;
    pendingCalls_ += iterations;
}

void StopwatchReadings::Update() {
    if (pendingCalls_ == 0 || engine::Time::UnscaledTime() < asyncDue_) return;
    for (; pendingCalls_ > 0; --pendingCalls_)
        Test();
    asyncDue_ = -1.0;
}

}  // namespace developer
