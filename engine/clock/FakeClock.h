#pragma once
#include "engine/clock/DeviceClock.h"

namespace engine {

/// A device clock that moves only when a test says so. Advance moves the
/// monotonic and the wall clock together (time passing); SetUtcNow moves the
/// wall clock alone (the player changing the device's clock). Local time is
/// UTC plus the local offset, which is the standard offset unless set apart
/// (daylight saving). Owned by the test, installed with Clock::Use.
class FakeClock final : public DeviceClock {
public:
    FakeClock() = default;
    explicit FakeClock(DateTime utcNow, TimeSpan standardOffset = TimeSpan::Zero());

    std::int64_t MonotonicMillisSinceBoot() override { return monotonicMillis_; }
    DateTime UtcNow() override { return utcNow_; }
    DateTime LocalNow() override;
    TimeSpan StandardUtcOffset() override { return standardOffset_; }

    void Advance(TimeSpan span);  // both clocks; a negative span throws std::invalid_argument
    void AdvanceSeconds(double seconds) { Advance(TimeSpan::FromSeconds(seconds)); }
    void SetUtcNow(DateTime utcNow);  // the wall clock only; kind becomes Utc
    void SetMonotonicMillis(std::int64_t millis) { monotonicMillis_ = millis; }
    void SetStandardUtcOffset(TimeSpan offset);  // also the local offset unless one was set
    void SetLocalOffset(TimeSpan offset);        // e.g. standard + 1 h in summer

private:
    std::int64_t monotonicMillis_ = 0;
    DateTime utcNow_ = DateTime(2022, 5, 5, 12, 0, 0, 0, DateTimeKind::Utc);
    TimeSpan standardOffset_;
    TimeSpan localOffset_;
    bool localOffsetSet_ = false;
};

}  // namespace engine
