/*
 * Checks the clock interface against the real device and against a hand-driven fake. The system
 * clock tests compare it with the C library's time and with known zone offsets, switching the
 * process's TZ variable for the latter. The fake is installed through Clock::Use, which replaces a
 * clock shared by the static Clock functions, so that test has to put the system clock back at its
 * end.
 */
#include "engine/clock/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/clock/FakeClock.h"
#include "engine/clock/SystemClock.h"

namespace engine {
namespace {

// Sets TZ for one test and puts the old value back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The value is copied before setenv runs, because the pointer from getenv may not survive
        // a change to the environment. An empty optional records that TZ was not set, which
        // differs from being set to an empty string.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        // The C library keeps its own parsed copy of the zone, and tzset makes it read TZ again.
        tzset();
    }
    ~ZoneScope() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

private:
    std::optional<std::string> old_;
};

TEST(ClockTest, StandardOffsetLeavesDaylightSavingOut) {
    struct Case {
        const char* zone;
        TimeSpan offset;
    } cases[] = {
        {"Europe/Berlin", TimeSpan(1, 0, 0)},       // summer time in July
        {"Australia/Sydney", TimeSpan(10, 0, 0)},   // summer time in January
        {"America/Sao_Paulo", TimeSpan(-3, 0, 0)},  // no daylight saving any more
        {"Asia/Kolkata", TimeSpan(5, 30, 0)},      {"UTC", TimeSpan::Zero()},
    };
    SystemClock clock;
    int checked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // An unknown zone name would quietly act like UTC and give a misleading failure, so zones
        // absent from the device are passed over.
        if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + c.zone)) continue;
        ZoneScope zone(c.zone);
        EXPECT_EQ(clock.StandardUtcOffset(), c.offset);
        ++checked;
    }
    if (checked == 0) GTEST_SKIP() << "no time zone data installed";
}

TEST(ClockTest, SystemClockAgreesWithTheDevice) {
    SystemClock clock;
    std::int64_t before = clock.MonotonicMillisSinceBoot();
    EXPECT_GT(before, 0);
    EXPECT_GE(clock.MonotonicMillisSinceBoot(), before);
    std::int64_t unixNow = static_cast<std::int64_t>(std::time(nullptr));
    // The two clocks are read at slightly different moments and in whole seconds, hence the
    // tolerance of two seconds.
    EXPECT_NEAR(static_cast<double>(clock.UtcNow().ToUnixSeconds()), static_cast<double>(unixNow), 2.0);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.LocalNow().Kind(), DateTimeKind::Local);
}

TEST(ClockTest, FakeClockMovesOnlyWhenTold) {
    auto fake = std::make_shared<FakeClock>(DateTime(2022, 5, 5, 23, 0, 0), TimeSpan(5, 30, 0));
    Clock::Use(fake);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2022, 5, 5, 23, 0, 0));
    // 23:00 plus 5:30 is 04:30 on the next day, so the date has to carry over too.
    EXPECT_EQ(Clock::LocalNow(), DateTime(2022, 5, 6, 4, 30, 0));
    EXPECT_EQ(Clock::LocalNow().Kind(), DateTimeKind::Local);

    fake->AdvanceSeconds(90.5);
    EXPECT_EQ(Clock::MonotonicMillisSinceBoot(), 90'500);
    EXPECT_EQ(Clock::UtcNow(), DateTime(2022, 5, 5, 23, 1, 30, 500));

    fake->SetUtcNow(DateTime(2022, 5, 7));  // the player moves the device clock
    // Setting the wall clock leaves the monotonic count at the 90.5 seconds advanced so far.
    EXPECT_EQ(Clock::MonotonicMillisSinceBoot(), 90'500);
    fake->SetLocalOffset(TimeSpan(6, 30, 0));
    EXPECT_EQ(Clock::LocalNow().Hour(), 6);
    // The local offset is now 6:30 while the standard one stays at 5:30, as it would during
    // daylight saving.
    EXPECT_EQ(Clock::StandardUtcOffset(), TimeSpan(5, 30, 0));
    // Even one tick backwards is refused, which keeps the monotonic count from falling.
    EXPECT_THROW(fake->Advance(TimeSpan(-1)), std::invalid_argument);

    // Passing null brings the system clock back, so later tests in the process do not see the
    // fake.
    Clock::Use(nullptr);
    EXPECT_NE(dynamic_cast<SystemClock*>(&Clock::Current()), nullptr);
}

}  // namespace
}  // namespace engine
