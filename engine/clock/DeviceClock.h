#pragma once
#include <cstdint>

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"

namespace engine {

/// What the device tells about time: the monotonic clock since boot, its own
/// wall clock in UTC and local time, and its zone's standard offset.
/// SystemClock reads the real device, FakeClock stands in for it in tests;
/// the game reaches the current one through Clock.
class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    /// Milliseconds since boot, counting time spent asleep; never goes back,
    /// whatever the player does to the wall clock.
    virtual std::int64_t MonotonicMillisSinceBoot() = 0;
    virtual DateTime UtcNow() = 0;    // the device's wall clock, kind Utc
    virtual DateTime LocalNow() = 0;  // the device's wall clock in its zone, kind Local
    /// The local zone's offset from UTC with daylight saving left out.
    virtual TimeSpan StandardUtcOffset() = 0;
};

}  // namespace engine
