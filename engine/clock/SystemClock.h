#pragma once
#include "engine/clock/DeviceClock.h"

namespace engine {

/// The real device clock: CLOCK_BOOTTIME, the system wall clock and the
/// system's zone data (the TZ variable or /etc/localtime). Holds nothing;
/// Clock keeps one for the whole run unless a test puts a fake in its place.
class SystemClock final : public DeviceClock {
public:
    std::int64_t MonotonicMillisSinceBoot() override;
    DateTime UtcNow() override;
    DateTime LocalNow() override;
    TimeSpan StandardUtcOffset() override;
};

}  // namespace engine
