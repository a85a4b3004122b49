/*
 * The game's clock is a synchronised start time plus the whole seconds the boot clock has counted
 * since, and local time adds a zone offset kept in the preferences. The fixture swaps in a memory
 * store and a fake device clock whose UTC time, boot time and offsets are set separately, so a
 * test can show which of them a result depends on. Active debug utilities, or a result outside the
 * calendar, make the device clock answer instead.
 */
#include "game/MainGame/TimerUtility/CustomTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Debug/DebugUtilityHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

class CustomTimeTest : public EngineWorldTest {
protected:
    CustomTimeTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
    }
    ~CustomTimeTest() override {
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
        // The flag is static and would otherwise carry over into the tests that follow.
        DebugUtilityHandler::SetActive(false);
    }

    // As after a server answer: the game's UTC time is `serverUtc` from now on.
    void Synchronise(DateTime serverUtc) {
        CustomTime::startTime = serverUtc;
        CustomTime::SetTickTime();
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc));
};

TEST_F(CustomTimeTest, UtcNowMovesWithTheBootClockInWholeSecondsNotWithTheDeviceClock) {
    device->SetMonotonicMillis(5'400);  // 5.4 s since boot: 5 whole seconds
    Synchronise(DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc));
    device->SetMonotonicMillis(95'999);  // 90.6 s later: still 90 whole seconds past the sync
    device->SetUtcNow(DateTime(2024, 3, 11, 20, 0, 0, 0, DateTimeKind::Utc));

    DateTime now = CustomTime::UtcNow();
    // 08:00:00 plus 90 s; the 35 hours by which the device's UTC clock was moved leave no trace.
    EXPECT_EQ(now, DateTime(2024, 3, 10, 8, 1, 30));
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
}

TEST_F(CustomTimeTest, NowAddsTheOffsetStoredOnFirstUseAndNeverRefreshesIt) {
    device->SetStandardUtcOffset(TimeSpan(5, 30, 0));
    Synchronise(DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc));

    EXPECT_EQ(CustomTime::Now(), DateTime(2024, 3, 10, 13, 30, 0));
    // The offset is saved as a JSON string, so the quotes are part of the stored value.
    EXPECT_EQ(engine::Prefs::GetString("UserTimeZoneOffset"), "\"05:30:00\"");

    device->SetStandardUtcOffset(TimeSpan(-8, 0, 0));  // the player travels
    DateTime later = CustomTime::Now();
    // With the new offset of -08:00 this would be midnight; the saved +05:30 still gives 13:30.
    EXPECT_EQ(later, DateTime(2024, 3, 10, 13, 30, 0));
    EXPECT_EQ(later.Kind(), DateTimeKind::Local);
}

TEST_F(CustomTimeTest, SummerTimeIsLeftOutOfTheStoredOffset) {
    // London in July: the wall clock is an hour ahead of the zone's standard time.
    device->SetStandardUtcOffset(TimeSpan::Zero());
    // If this offset were used, the result below would be 13:00 instead of 12:00.
    device->SetLocalOffset(TimeSpan(1, 0, 0));
    Synchronise(DateTime(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(CustomTime::Now(), DateTime(2024, 7, 15, 12, 0, 0));
    EXPECT_EQ(engine::Prefs::GetString("UserTimeZoneOffset"), "\"00:00:00\"");
}

TEST_F(CustomTimeTest, ActiveDebugUtilitiesHandTheDeviceClockThrough) {
    device->SetStandardUtcOffset(TimeSpan(2, 0, 0));
    Synchronise(DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc));
    DebugUtilityHandler::SetActive(true);
    device->SetUtcNow(DateTime(2030, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));

    EXPECT_EQ(CustomTime::UtcNow(), DateTime(2030, 1, 1));
    EXPECT_EQ(CustomTime::Now(), DateTime(2030, 1, 1, 2, 0, 0));
    EXPECT_FALSE(engine::Prefs::HasKey("UserTimeZoneOffset"));  // not the game clock's first use
}

TEST_F(CustomTimeTest, AReadingThatLeavesTheCalendarIsLoggedAndTheDeviceClockAnswers) {
    engine::LogCapture log;
    Synchronise(DateTime::MaxValue() - TimeSpan(1, 0, 0));
    // One hour is left before the calendar ends, so the UTC time is still valid and it is adding
    // five hours that overflows.
    device->SetStandardUtcOffset(TimeSpan(5, 0, 0));
    EXPECT_EQ(CustomTime::Now(), device->LocalNow());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CustomTime Now Exception : "));

    // Two hours on the boot clock take the UTC time itself past the end of the calendar.
    device->SetMonotonicMillis(2 * 3600 * 1000);
    EXPECT_EQ(CustomTime::UtcNow(), device->UtcNow());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CustomTime UtcNow Exception : "));
}

}  // namespace
}  // namespace game
