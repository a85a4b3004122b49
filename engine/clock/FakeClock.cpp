/*
 * Implements a clock that tests move by hand: the monotonic count and the UTC time are stored,
 * while local time is worked out on each call from the UTC time and an offset.
 */
#include "engine/clock/FakeClock.h"

#include <stdexcept>

namespace engine {

FakeClock::FakeClock(DateTime utcNow, TimeSpan standardOffset)
    : utcNow_(DateTime::SpecifyKind(utcNow, DateTimeKind::Utc)),
      standardOffset_(standardOffset),
      localOffset_(standardOffset) {}

DateTime FakeClock::LocalNow() {
    // Until SetLocalOffset has run, the standard offset is read here afresh, so a later
    // SetStandardUtcOffset shifts local time too; 12:00 UTC with +2 h gives 14:00.
    return DateTime::SpecifyKind(utcNow_ + (localOffsetSet_ ? localOffset_ : standardOffset_),
                                 DateTimeKind::Local);
}

void FakeClock::Advance(TimeSpan span) {
    // A monotonic clock never goes back; move the wall clock alone with SetUtcNow.
    if (span < TimeSpan::Zero()) throw std::invalid_argument("FakeClock: time only moves forward");
    monotonicMillis_ += span.Ticks() / TimeSpan::TicksPerMillisecond;
    utcNow_ = utcNow_ + span;
}

void FakeClock::SetUtcNow(DateTime utcNow) {
    utcNow_ = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc);
}

void FakeClock::SetStandardUtcOffset(TimeSpan offset) {
    standardOffset_ = offset;
}

void FakeClock::SetLocalOffset(TimeSpan offset) {
    localOffset_ = offset;
    localOffsetSet_ = true;
}

}  // namespace engine
