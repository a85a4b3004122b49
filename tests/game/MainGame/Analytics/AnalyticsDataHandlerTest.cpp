#include "game/MainGame/Analytics/AnalyticsDataHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/TimeBasedAnalyticsHandler.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/TimerUtility/ServerDateTimeHandler.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"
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
    ~AnalyticsDataHandlerTest() override {
        engine::Clock::Use(nullptr);
        engine::Prefs::Use(nullptr);
    }

    // One start in start-up order; answers the clock's day check.
    bool RunStart() {
        testing_support::EngineWorld world;
        engine::GameObject::Create("Saves").AddComponent<GlobalDataSavingManager>();
        engine::GameObject::Create("ServerTime").AddComponent<ServerDateTimeHandler>();
        TimeHandler& clock = engine::GameObject::Create("Clock").AddComponent<TimeHandler>();
        world.RunFrames(1);
        engine::GameObject::Create("Analytics").AddComponent<TimeBasedAnalyticsHandler>();
        return clock.IsDayChanged();
    }
    engine::json::Value Saved() {
        return engine::json::Parse(engine::Prefs::GetString("AnalyticsDataSaveConfig"));
    }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 8, 0, 0, 0, engine::DateTimeKind::Utc));
};

TEST_F(AnalyticsDataHandlerTest, AnOlderInstallationsKeysMoveIntoTheRecordAndAreErased) {
    engine::Prefs::SetString("DayAnalyticsDataKey", R"({"currency":[{"currency":"Gem","quantity":4}]})");
    engine::Prefs::SetString("SessionAnalyticsDataKey", "{damaged");
    engine::Prefs::SetInt("PlayerDayCount", 3);
    engine::Prefs::SetInt("PlayerSessionCount", 9);
    engine::Prefs::SetString("GameStartTime", "03/09/2024 00:00:00");

    EXPECT_FALSE(RunStart());  // no record yet when the clock looked
    engine::json::Value record = Saved();
    std::vector<std::string> order;
    for (const auto& [name, value] : record.items())
        order.push_back(name);
    EXPECT_EQ(order, (std::vector<std::string>{"_dayAnalyticsDataPref", "_sessionAnalyticsDataPref",
                                               "_levelAnalyticsDataPref", "playerDayCount",
                                               "playerSessionCount", "gameStartTime"}));
    EXPECT_EQ(record["_dayAnalyticsDataPref"]["currency"][0]["quantity"], 4);
    EXPECT_TRUE(record["_sessionAnalyticsDataPref"].is_null());
    EXPECT_EQ(record["playerSessionCount"], 10);
    EXPECT_EQ(record["gameStartTime"], "03/09/2024 00:00:00");
    for (const char* key : {"DayAnalyticsDataKey", "SessionAnalyticsDataKey", "LevelAnalyticsDataKey",
                            "PlayerDayCount", "PlayerSessionCount", "GameStartTime"})
        EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;

    // The older day start was yesterday: the next start counts today.
    EXPECT_TRUE(RunStart());
    EXPECT_EQ(Saved()["playerDayCount"], 4);
}

}  // namespace
}  // namespace game
