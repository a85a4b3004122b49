/*
 * Tests the analytics record that is kept in the preferences across starts of the game. Each
 * RunStart builds a new engine world, wakes the components in start-up order, runs an optional
 * step, sends the quit and tears the world down. The preference store, the device clock and the
 * recorder belong to the fixture and outlive that world, so two RunStart calls in one test act as
 * two launches of one installation. The tests then read the saved record, the events sent and the
 * day changes heard.
 */
#include "game/MainGame/Analytics/AnalyticsDataHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/AnalyticsCurrencyRangeFinder.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/TimerUtility/ServerDateTimeHandler.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::DateTime;

class AnalyticsDataHandlerTest : public ::testing::Test {
protected:
    AnalyticsDataHandlerTest() {
        engine::Prefs::Use(store);
        engine::Clock::Use(device);
    }
    // Prefs and Clock hold process-wide implementations, so both are given back here; otherwise
    // the next test would run on this test's store and time.
    ~AnalyticsDataHandlerTest() override {
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    // One start in start-up order; answers the clock's day check.
    bool RunStart() {
        testing_support::EngineWorld world;
        analytics.Install();
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        engine::GameObject::Create("ServerTime").AddComponent<ServerDateTimeHandler>();
        TimeHandler& clock = engine::GameObject::Create("Clock").AddComponent<TimeHandler>();
        // Lets the saving manager and the clock start before the analytics object exists. The
        // clock's day check therefore sees the record as the previous start left it, or none at
        // all.
        world.RunFrames(1);
        // As the scene builds it: the tables, the counted spans, then the counters.
        engine::GameObject& object = engine::GameObject::Create("Analytics");
        // Asleep while it is put together, so no component wakes before its ranges, spans and
        // references are set.
        object.SetActive(false);
        AnalyticsCurrencyRangeFinder& ranges = object.AddComponent<AnalyticsCurrencyRangeFinder>();
        // Minima for minutes: 7 lies between 5 and 30 and is reported as "5"; 30 or more is
        // reported as "30+".
        ranges.analyticsTimeRange = {ComponentId("Minutes"), {0, 5, 30}, "30+"};
        AnalyticsDataHandler& data = object.AddComponent<AnalyticsDataHandler>();
        CurrencyDataContainer span;
        for (const char* id : {"Energy", "Coin", "Gem"})
            span.currency.push_back({ComponentId(id), 0});
        // All three spans begin with the same ids at 0. These ids are also what a span falls back
        // to when its saved text cannot be read.
        data.dayAnalyticsData = data.sessionAnalyticsData = data.levelAnalyticsData = span;
        TimeBasedAnalyticsHandler& counters = object.AddComponent<TimeBasedAnalyticsHandler>();
        counters.analyticsDataHandler = &data;
        // Subscribed before the object wakes, because the day change is raised during the start
        // itself. The subscription is held in a local until the start ends.
        engine::Subscription heard =
            counters.onDayChangeEvent.Add([this](int day) { dayChanges.push_back(day); });
        object.SetActive(true);
        // Runs after the components woke and before the quit, so whatever it counts or however far
        // it moves the clock belongs to this session.
        if (during) during(data);
        world.RunFrames(1);  // quit reaches the started behaviours
        world.world().SendApplicationQuit();
        return clock.IsDayChanged();
    }
    // Reads the record back through the preferences, so the tests see what was stored and not what
    // a component still holds in memory.
    engine::json::Value Saved() {
        return engine::json::Parse(engine::Prefs::GetString("AnalyticsDataSaveConfig"));
    }

    std::function<void(AnalyticsDataHandler&)> during;  // run in each start, before its quit
    std::vector<int> dayChanges;
    AnalyticsRecorder analytics;
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 8, 0, 0, 0, engine::DateTimeKind::Utc));
};

// The older layout kept each value under its own key. Here the day span is readable, the session
// span is damaged and the level span is absent, and one start has to turn all of this into a
// single record.
TEST_F(AnalyticsDataHandlerTest, AnOlderInstallationsKeysMoveIntoTheRecordAndAreErased) {
    engine::Prefs::SetString("DayAnalyticsDataKey",
                             R"({"currency":[{"currency":{"stringId":"Gem"},"quantity":4}]})");
    engine::Prefs::SetString("SessionAnalyticsDataKey", "{damaged");
    engine::Prefs::SetInt("PlayerDayCount", 3);
    engine::Prefs::SetInt("PlayerSessionCount", 9);
    engine::Prefs::SetString("GameStartTime", "03/09/2024 00:00:00");

    EXPECT_FALSE(RunStart());  // no record yet when the clock looked
    engine::json::Value record = Saved();
    // Collects the names in the order they were written, because the comparison below fixes the
    // order of the fields as well as their presence.
    std::vector<std::string> order;
    for (const auto& [name, value] : record.items())
        order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"_dayAnalyticsDataPref", "_sessionAnalyticsDataPref",
                                               "_levelAnalyticsDataPref", "playerDayCount",
                                               "playerSessionCount", "gameStartTime"}));
    EXPECT_EQ(record["_dayAnalyticsDataPref"]["currency"][0]["quantity"], 4);
    EXPECT_EQ(record["_sessionAnalyticsDataPref"]["currency"].size(),
              3u);  // the damaged one: the counted ids
    // The older count was 9 and this start counts itself, which gives 10. The day count stays at 3
    // until a start sees a new day.
    EXPECT_EQ(record["playerSessionCount"], 10);
    // The older day start is kept although the device clock already says March 10. That difference
    // is what makes the next start report a changed day.
    EXPECT_EQ(record["gameStartTime"], "03/09/2024 00:00:00");
    for (const char* key : {"DayAnalyticsDataKey", "SessionAnalyticsDataKey", "LevelAnalyticsDataKey",
                            "PlayerDayCount", "PlayerSessionCount", "GameStartTime"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;

    // The older day start was yesterday: the next start counts today.
    EXPECT_TRUE(RunStart());
    EXPECT_EQ(Saved()["playerDayCount"], 4);
}

TEST_F(AnalyticsDataHandlerTest, AFreshInstallOpensOnceWithTodayAndTheSecondStartSendsTheFirstSessionsTime) {
    // Moves the clock from 08:00 to 08:07 within the first start, which gives that session a
    // length of 7 minutes.
    during = [this](AnalyticsDataHandler&) { device->Advance(engine::TimeSpan::FromMinutes(7)); };
    EXPECT_FALSE(RunStart());
    EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"First_Open"});
    engine::json::Value record = Saved();
    EXPECT_EQ(record["playerSessionCount"], 1);
    EXPECT_EQ(record["gameStartTime"], "03/10/2024 00:00:00");  // never null: the next start is no new day
    EXPECT_EQ(record["_levelAnalyticsDataPref"]["currency"].size(), 3u);

    // Forgets First_Open, so the next comparison holds only what the second start sends. Clearing
    // the step below keeps the second start from moving the clock again.
    analytics.events->events.clear();
    during = nullptr;
    EXPECT_FALSE(RunStart());  // the same day
    EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"Time_Spent_In_First_Session"});
    EXPECT_EQ(analytics.Events()[0]["parameters"]["SessionTimeRange"], "5");  // 7 minutes, quit at the end
    EXPECT_EQ(Saved()["playerSessionCount"], 2);
    EXPECT_EQ(Saved()["playerDayCount"], 0);
}

TEST_F(AnalyticsDataHandlerTest, SpendingCountsInEverySpanAndGainsCountNothing) {
    during = [](AnalyticsDataHandler& data) {
        // The arguments are the amounts before and after: 10 to 7 counts 3 spent, 7 to 9 is a gain
        // and counts nothing, 5 to 5 is no change, and 50 to 20 counts 30.
        data.AddEnergyData(10, 7);
        data.AddEnergyData(7, 9);
        data.AddGemsData(5, 5);
        data.AddCoinsData(50, 20);
    };
    RunStart();
    engine::json::Value record = Saved();
    for (const char* span :
         {"_dayAnalyticsDataPref", "_sessionAnalyticsDataPref", "_levelAnalyticsDataPref"}) {
        SCOPED_TRACE(span);
        CurrencyDataContainer counted = engine::json::FromValue<CurrencyDataContainer>(record[span]);
        EXPECT_EQ(counted.GetCurrencyQuantity("Energy"), "3");
        EXPECT_EQ(counted.GetCurrencyQuantity("Coin"), "30");
        EXPECT_EQ(counted.GetCurrencyQuantity("Gem"), "0");
        // An id the span does not count is an error and not a zero.
        EXPECT_THROW(counted.GetCurrencyQuantity("Note"), std::invalid_argument);
    }
}

TEST_F(AnalyticsDataHandlerTest, ADayChangeAtTheSecondDayReportsItResetsTheDayAndTellsTheListeners) {
    // A record from the day before the device clock's date, with the session and level spans left
    // out, so the start also has to cope with a partial record.
    engine::Prefs::SetString(
        "AnalyticsDataSaveConfig",
        R"({"_dayAnalyticsDataPref":{"currency":[{"currency":{"stringId":"Coin"},"quantity":9}]},
                                 "playerDayCount":2,"playerSessionCount":4,"gameStartTime":"03/09/2024 00:00:00"})");
    EXPECT_TRUE(RunStart());
    EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"Time_Spent_In_Second_Day"});
    EXPECT_EQ(analytics.DesignIds(),
              (std::vector<std::string>{"Time_Spent_In_Second_Day:0", "LevelProgressByDays:2:0"}));
    // Listeners get the number of the day that ended, 2, while the record saved afterwards already
    // holds 3.
    EXPECT_EQ(dayChanges, std::vector<int>{2});
    engine::json::Value record = Saved();
    EXPECT_EQ(record["playerDayCount"], 3);
    // The 9 coins belonged to the finished day, so the day span starts again at 0.
    EXPECT_EQ(record["_dayAnalyticsDataPref"]["currency"][0]["quantity"], 0);
}

}  // namespace
}  // namespace game
