#pragma once
#include <cstdint>
#include <memory>

#include "engine/clock/DeviceClock.h"

namespace engine {

/// Reaches the device clock in use: the system clock, or a fake a test put in.
/// Main thread only. The shortcuts read the current clock.
class Clock final {
public:
    static DeviceClock& Current();
    /// Puts a clock in place of the current one; nullptr brings the system clock back.
    static void Use(std::shared_ptr<DeviceClock> clock);

    static std::int64_t MonotonicMillisSinceBoot() { return Current().MonotonicMillisSinceBoot(); }
    static DateTime UtcNow() { return Current().UtcNow(); }
    static DateTime LocalNow() { return Current().LocalNow(); }
    static TimeSpan StandardUtcOffset() { return Current().StandardUtcOffset(); }
};

}  // namespace engine
