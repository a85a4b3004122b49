#include "engine/clock/SystemClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

// The zone's offset, in seconds, on the 1st of a month of the given year at noon UTC.
long OffsetOn(int year, int month) {
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    std::time_t moment = timegm(&noon);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

std::int64_t SystemClock::MonotonicMillisSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

DateTime SystemClock::UtcNow() {
    std::int64_t sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch / 100, DateTimeKind::Utc);
}

DateTime SystemClock::LocalNow() {
    return UtcNow().ToLocalTime();
}

TimeSpan SystemClock::StandardUtcOffset() {
    // Daylight saving only ever moves clocks forward of the standard time, in
    // January in the south and in July in the north, so the smaller of the two
    // offsets is the standard one in both hemispheres.
    tzset();
    int year = UtcNow().Year();
    long offset = std::min(OffsetOn(year, 1), OffsetOn(year, 7));
    return TimeSpan(static_cast<std::int64_t>(offset) * TimeSpan::TicksPerSecond);
}

}  // namespace engine
