/*
 * At start-up the clock component compares the saved start of the player's day with today's local
 * midnight, and a difference counts as a new day, which the analytics counters then add up. While
 * the game runs, it also raises an event at midnight if that is near enough. The tests start the
 * game repeatedly over one memory store and one fake device, which carry the saved record and the
 * time from start to start. Each start builds a new engine world in which the components come up
 * in a fixed order.
 */
#include "game/MainGame/TimerUtility/TimeHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/TimerUtility/ServerDateTimeHandler.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// One start of the game over a store and a device that outlive it: the
// saves, the offline time step, the clock's day check, then the analytics
// counters, in start-up order.
class Start {
public:
    Start() {
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        engine::GameObject::Create("ServerTime").AddComponent<ServerDateTimeHandler>();
        clock_ = &engine::GameObject::Create("Clock").AddComponent<TimeHandler>();
        // Lets the day check run before the analytics component exists, since its day count
        // depends on that result.
        world_.RunFrames(1);
        analytics_ = &engine::GameObject::Create("Analytics").AddComponent<TimeBasedAnalyticsHandler>();
    }
    TimeHandler& clock() { return *clock_; }
    TimeBasedAnalyticsHandler& analytics() { return *analytics_; }
    testing_support::EngineWorld& world() { return world_; }

private:
    testing_support::EngineWorld world_;
    // Not owned: the component belongs to an object in the world above and is gone when that world
    // is.
    TimeHandler* clock_ = nullptr;
    TimeBasedAnalyticsHandler* analytics_ = nullptr;
};

class TimeHandlerTest : public ::testing::Test {
protected:
    TimeHandlerTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
    }
    ~TimeHandlerTest() override {
        // The running game goes first, while the clock and the preferences it uses are still
        // installed.
        start.reset();
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    Start& NewStart() {
        // Without this, make_unique would build the new world while the old one still existed.
        start.reset();
        start = std::make_unique<Start>();
        return *start;
    }
    // Reads through the current start's save manager, so a start has to be running. "(none)" tells
    // a missing record from one with an empty text.
    std::string StoredDayStart() {
        std::optional<AnalyticsDataSaveConfig> record =
            GlobalDataSavingManager::Instance()->GetAnalyticsDataSaveConfig();
        return record ? AnalyticsDataHandler::GameStartTimeOf(*record) : "(none)";
    }
    // Writes the record straight to the preferences, before a start reads it. The day count of 4
    // becomes 5 if that start finds a new day.
    void SaveDayStart(const engine::json::Value& dayStart) {
        engine::json::Value record = {{"playerDayCount", 4}, {"gameStartTime", dayStart}};
        engine::Prefs::SetString("AnalyticsDataSaveConfig", record.dump());
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    // 22:00 UTC is already the next day in the player's zone, +03:00.
    std::shared_ptr<engine::FakeClock> device = std::make_shared<engine::FakeClock>(
        DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc), TimeSpan(3, 0, 0));
    std::unique_ptr<Start> start;
};

TEST_F(TimeHandlerTest, ANewDayIsFoundOnceAndNeverOnTheSecondStartOfInstallDay) {
    // In local time the starts fall at 11:00 and 13:00 on the 10th, 01:00 and 02:00 on the 11th,
    // and 02:00 on the 13th. The stored value is the local midnight of that day, written month
    // first.
    struct Step {
        double hoursLater;
        bool dayChanged;
        int dayCount;
        const char* dayStart;
    } steps[] = {
        {0, false, 0, "03/10/2024 00:00:00"},  // installation
        {2, false, 0, "03/10/2024 00:00:00"},  // the same day
        {12, true, 1, "03/11/2024 00:00:00"},  // 01:00 local on the next day
        {1, false, 1, "03/11/2024 00:00:00"},
        {48, true, 2, "03/13/2024 00:00:00"},  // two days off count as one new day
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dayStart);
        device->Advance(TimeSpan::FromHours(step.hoursLater));
        Start& s = NewStart();
        EXPECT_EQ(s.clock().IsDayChanged(), step.dayChanged);
        EXPECT_EQ(s.analytics().PlayerDayCount(), step.dayCount);
        EXPECT_EQ(StoredDayStart(), step.dayStart);
    }
    // Each start is a session, whether or not the day has changed.
    EXPECT_EQ(start->analytics().PlayerSessionCount(), 5);
}

TEST_F(TimeHandlerTest, ADayStartStoredEmptyOrInAnotherFormCountsOnceAsANewDay) {
    const engine::json::Value stored[] = {"", nullptr, "2024-03-10", 7};
    for (const engine::json::Value& dayStart : stored) {
        SCOPED_TRACE(dayStart.dump());
        SaveDayStart(dayStart);
        EXPECT_TRUE(NewStart().clock().IsDayChanged());
        EXPECT_EQ(StoredDayStart(), "03/10/2024 00:00:00");
        EXPECT_EQ(start->analytics().PlayerDayCount(), 5);
        // The first start replaced the odd value with a readable one, so a second start on that
        // day finds no change.
        EXPECT_FALSE(NewStart().clock().IsDayChanged());
    }
}

TEST_F(TimeHandlerTest, TheSameDayLeavesTheRecordUnwritten) {
    // Spaced text: a rewrite would come out compact.
    const std::string saved = "{ \"playerDayCount\": 4, \"gameStartTime\": \"03/10/2024 00:00:00\" }";
    engine::Prefs::SetString("AnalyticsDataSaveConfig", saved);
    // Start is not used here because it would bring in the analytics counters too, and the check
    // is on what the day check alone does to the record.
    testing_support::EngineWorld world;
    engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
    engine::GameObject::Create("ServerTime").AddComponent<ServerDateTimeHandler>();
    TimeHandler& clock = engine::GameObject::Create("Clock").AddComponent<TimeHandler>();
    world.RunFrames(1);
    EXPECT_FALSE(clock.IsDayChanged());
    EXPECT_EQ(engine::Prefs::GetString("AnalyticsDataSaveConfig"), saved);
}

TEST_F(TimeHandlerTest, TheDayChangeIsRaisedAtMidnightWhenItComesWithinHalfAnHour) {
    // The limit is inclusive: at 23:30:00 midnight is 1800 s away and the event comes, at 23:29:59
    // it is 1801 s away and does not.
    struct Case {
        TimeSpan localTime;
        double raisedAfter;  // real seconds; 0 = never within the run
    } cases[] = {
        {TimeSpan(23, 50, 0), 600},
        {TimeSpan(23, 30, 0), 1800},
        {TimeSpan(23, 29, 59), 0},
        {TimeSpan(12, 0, 0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localTime.ToString());
        // The zone is +03:00, so the local time less three hours is the UTC time to set: 23:50
        // becomes 20:50.
        device->SetUtcNow(DateTime(2024, 3, 10, 0, 0, 0, 0, DateTimeKind::Utc) + c.localTime -
                          TimeSpan(3, 0, 0));
        Start& s = NewStart();
        int raised = 0;
        // The event is static and the listener refers to this iteration's counter, so the
        // subscription is held in a local that ends before the counter does.
        engine::Subscription heard = TimeHandler::OnDayChangedEvent.Add([&] { ++raised; });
        if (c.raisedAfter > 0) {
            // Stops half a second short of midnight and then goes half a second beyond it, which
            // leaves room for the frame already run by the start.
            s.world().Advance(c.raisedAfter - 0.5);
            EXPECT_EQ(raised, 0);
            s.world().Advance(1);
            EXPECT_EQ(raised, 1);
        }
        // Long enough to pass midnight in the 23:29:59 case, and to show that an event already
        // raised is not raised again.
        s.world().Advance(2000);
        EXPECT_EQ(raised, c.raisedAfter > 0 ? 1 : 0);
    }
}

TEST_F(TimeHandlerTest, RemainingTimeTexts) {
    // The two largest units are shown with two digits each and the rest is dropped: 3725 s is 1 h
    // 2 min 5 s and gives "01h : 02m". Below an hour the text falls back to minutes and seconds.
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {
        {3725, "01h : 02m"}, {59, "00m : 59s"},   {90000, "01d : 01h"},
        {0, "00m : 00s"},    {3600, "01h : 00m"}, {86400 * 12 + 5, "12d : 00h"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TimeHandler::FormatRemainingTimeString(c.seconds), c.text);
    }
}

}  // namespace
}  // namespace game
