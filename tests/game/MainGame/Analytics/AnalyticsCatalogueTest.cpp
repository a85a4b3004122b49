/*
 * Pins down the exact event text and design ids that the static analytics helpers send to two
 * recorded services. A test calls a helper directly and compares what the recorder holds
 * afterwards, so a renamed event, a moved parameter or a changed separator shows up as a
 * difference. Other tests cover the once-per-install mark kept in the preferences, the switch that
 * turns sending into logging, and the flag that holds back the first service alone. The helpers
 * are called without a wallet or counters in the world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/Prefs.h"
#include "game/MainGame/Analytics/AnalyticsManager.h"
#include "game/MainGame/Analytics/EnergySystemAnalyticsHandler.h"
#include "game/MainGame/Analytics/FeaturesAnalytics.h"
#include "game/MainGame/Analytics/ItemAnalytics.h"
#include "game/MainGame/Analytics/LevelAnalytics.h"
#include "game/MainGame/Analytics/TreasureHuntAnalyticsHandler.h"
#include "game/MainGame/Analytics/UIAnalytics.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

class AnalyticsCatalogueTest : public EngineWorldTest {
protected:
    // The member store is already built when this body runs. It is new for each test, so no
    // once-per-install mark is carried over from another.
    AnalyticsCatalogueTest() { engine::Prefs::Use(store); }
    ~AnalyticsCatalogueTest() override { engine::Prefs::Use(nullptr); }

    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    AnalyticsRecorder analytics;
};

TEST_F(AnalyticsCatalogueTest, EachHelperSendsItsNamedEventAndItsDesignIds) {
    struct Case {
        const char* name;
        std::function<void()> send;
        // Compared as text, so the order of keys counts, and a missing parameter list differs from
        // an empty one: Bubble_Burst_Ad has no "parameters", Food_Truck_Eligible has {}.
        const char* event;  // the first service's, as {"event", "parameters"}; "" = none sent
        // In sending order. The xp case passes coins "250" before gems "5", but the gem id goes
        // out first.
        std::vector<std::string> ids;
    } cases[] = {
        {"cooldown start",
         [] { ItemAnalytics::ItemCooldownStart("Source", "L3_Pot", 5); },
         R"({"event":"Item_Cooldown_Start","parameters":{"ItemId":"L3_Pot","ItemType":"Source","Level_No":"5"}})",
         {"Item_Cooldown_Start:Source:L3_Pot:5"}},
        {"level by currency",
         [] { LevelAnalytics::GameplayLevelCompleteByCurrency("100", "10", 4); },
         R"({"event":"Gameplay_Level_Complete_By_Currency","parameters":{"Level_No":"4","CoinRange":"100","GemRange":"10"}})",
         {"Gameplay_Level_Complete_By_Currency:4:CoinRange:100",
          "Gameplay_Level_Complete_By_Currency:4:GemRange:10"}},
        {"xp level",
         [] { LevelAnalytics::XPLevelComplete(7, 3, "250", "5"); },
         R"({"event":"XP_Level_Complete","parameters":{"Xp_Level_No":"7","DayCount":"3"}})",
         {"XP_Level_Complete:7:DayCount:3", "XP_Level_Complete:7:GemRange:5",
          "XP_Level_Complete:7:CoinRange:250"}},
        {"energy with gems",
         [] { EnergySystemAnalyticsHandler::EnergyPurchasedWithGem(5); },
         R"({"event":"Energy_Purchased_Gem","parameters":{"Level_No":"5"}})",
         {"Energy_Purchased_Gem : 5"}},
        {"card from one",
         [] { TreasureHuntAnalyticsHandler::TreasureHunt_Claimed(0); },
         R"({"event":"TreasureHunt_Claimed","parameters":{"CardNo":"1"}})",
         {"TreasureHunt_Claimed:1"}},
        {"special item: second service only",
         [] { ItemAnalytics::SpecialItem_Open(3, "L2_Chest"); },
         "",
         {"SpecialItem_Open"}},
        {"no list",
         [] { ItemAnalytics::BubbleBurstWithAd(); },
         R"({"event":"Bubble_Burst_Ad"})",
         {"Bubble_Burst_Ad"}},
        {"empty list",
         [] { FeaturesAnalytics::Food_Truck_Eligible(); },
         R"({"event":"Food_Truck_Eligible","parameters":{}})",
         {"Food_Truck_Eligible"}},
        {"rate us",
         [] { UIAnalytics::RateUsShown(); },
         R"({"event":"Rate_Us:Displayed"})",
         {"Rate_Us:Displayed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both recordings start empty, so each case is judged by its own sending alone.
        analytics.events->events.clear();
        analytics.design->ids.clear();
        c.send();
        std::vector<engine::json::Value> events = analytics.Events();
        if (std::string(c.event).empty()) {
            EXPECT_TRUE(events.empty());
        } else {
            // Stops the test here on a wrong count, as events[0] does not exist in an empty list.
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].dump(), c.event);
        }
        EXPECT_EQ(analytics.DesignIds(), c.ids);
    }
}

TEST_F(AnalyticsCatalogueTest, TheGemBankIdKeepsAnEmptyPartAndTheMinuteFallsInItsQuarter) {
    FeaturesAnalytics::Bonus_Vault_IAP_Successful();  // no counters, no wallet: day 0, level 0
    EXPECT_EQ(analytics.DesignIds(), std::vector<std::string>{"Bonus_Vault_IAP_Successful:0::0"});
    struct Case {
        // Rounded down to a quarter: 44 gives 30 and 59 gives 45. 60 and -1 lie outside an hour's
        // minutes and share the value 60.
        int minute;
        int bucket;
    } cases[] = {{14, 0}, {15, 15}, {44, 30}, {45, 45}, {59, 45}, {60, 60}, {-1, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minute);
        EXPECT_EQ(FeaturesAnalytics::MinuteBucket(c.minute), c.bucket);
    }
}

TEST_F(AnalyticsCatalogueTest, TreasureHuntEligibilityIsSentOncePerInstall) {
    TreasureHuntAnalyticsHandler::TreasureHunt_Eligible();
    // The first call saved its mark, so this one sends nothing.
    TreasureHuntAnalyticsHandler::TreasureHunt_Eligible();
    EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"TreasureHunt_Eligible"});
    // The mark is found again by this key; under another one, installs already counted would send
    // the event a second time.
    EXPECT_EQ(engine::Prefs::GetString("TreasureHuntEligible", ""), "Done");
}

TEST_F(AnalyticsCatalogueTest, SwitchedOffAnEventIsTwoLogLinesAndReachesNoService) {
    engine::GameObject& object = engine::GameObject::Create("Analytics");
    // Held inactive until isEnable is set, so the manager is already switched off when it becomes
    // active.
    object.SetActive(false);
    object.AddComponent<AnalyticsManager>().isEnable = false;
    object.SetActive(true);
    // Begun after the activation, so anything logged by that is not among the lines compared.
    engine::LogCapture log;
    ItemAnalytics::ItemCooldownStart("Source", "L3_Pot", 5);
    // Has no parameter list, and its log line shows that as null directly after the name.
    ItemAnalytics::BubbleBurstWithGem();
    EXPECT_TRUE(analytics.events->events.empty());
    EXPECT_TRUE(analytics.design->ids.empty());
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries())
        lines.push_back(entry.text);
    EXPECT_EQ(
        lines,
        (std::vector<std::string>{
            R"(NAMED_EVENT : Item_Cooldown_Start{"ItemId":"L3_Pot","ItemType":"Source","Level_No":"5"})",
            "Item_Cooldown_Start:Source:L3_Pot:5", "NAMED_EVENT : Bubble_Burst_Gemnull",
            "Bubble_Burst_Gem"}));
}

TEST_F(AnalyticsCatalogueTest, BeforeTheFirstServiceOpensItsEventsAreLostButDesignIdsGoOn) {
    // Only the first service is held back by this flag: the one call below loses its event and
    // still sends its design id.
    EventAnalyticsManager::isInit = false;
    LevelAnalytics::LevelCompleted(2);
    EXPECT_TRUE(analytics.events->events.empty());
    EXPECT_EQ(analytics.DesignIds(), std::vector<std::string>{"Level_Completed:2"});
}

}  // namespace
}  // namespace game
