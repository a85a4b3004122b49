/*
 * Checks the food truck event's content against the shipped files and against copies spoiled in
 * memory. The good path loads the event and the bot profiles, then lets CheckRaces match one
 * against the other. The failing paths go through Refusal, which turns a ContentError into its
 * message so that a test can look for the field name in it. A load that wrongly succeeds gives
 * "taken", which holds no field name and so fails the search.
 */
#include "game/MainGame/EventsPassive/FoodTruck/FoodTruckEventSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "game/MainGame/EventsPassive/FoodTruck/BotProfileDataSO.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"

namespace game {
namespace {

// The JSON comes back by value, so a test may edit its copy while the content on disk and later
// calls stay as they were.
engine::json::Value Shipped(const char* file) {
    testing::ShippedContent content;
    return engine::ContentFolder::Default().Open(file).Json();
}

// The error's message for a load that must fail, or "taken".
std::string Refusal(const std::function<void()>& load) {
    // Just ContentError is caught. Another exception type leaves this function and gtest reports
    // it as a failure of the test, so a crash in the loader cannot pass for a refusal.
    try {
        load();
    } catch (const engine::ContentError& error) {
        return error.what();
    }
    return "taken";
}

TEST(FoodTruckEventSOTest, TheShippedWeekRunsThreeRacesOfGrowingGoalsAndFieldsWithEveryPlacePaid) {
    testing::ShippedContent content;
    const FoodTruckEventSO asset =
        FoodTruckEventSO::Load(engine::ContentFolder::Default().Open(FoodTruckEventSO::kContentFile));
    const BotProfileDataSO profiles =
        BotProfileDataSO::Load(engine::ContentFolder::Default().Open(BotProfileDataSO::kContentFile));
    EXPECT_FALSE(asset.eventActivateData.isEnable);  // only the remote schedule switches it on
    EXPECT_EQ(asset.announcementHour, 24);
    const int goals[] = {30, 60, 100};
    // ASSERT stops the test here on a wrong count, because the loop below dereferences the race
    // pointer and an index outside the list gives null.
    ASSERT_EQ(asset.raceDataList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const RaceData& race = *asset.GetRaceDataByRaceIndex(i);
        EXPECT_EQ(race.raceGoal, goals[i]);
        // The races field 2, 3 and 4 bots. The last number is what sets the lower bounds on names
        // and pictures further down.
        EXPECT_EQ(race.foodTruckBotDataList.size(), static_cast<std::size_t>(i + 2));
        // Ranks count from 1, while race indexes count from 0.
        for (int rank = 1; rank <= 3; ++rank)
            EXPECT_NE(race.GetRewardsByRank(rank), nullptr) << rank;
    }
    EXPECT_EQ(asset.GetRaceDataByRaceIndex(3), nullptr);
    EXPECT_EQ(asset.GetRaceDataByRaceIndex(-1), nullptr);
    EXPECT_GE(profiles.botNames.size(), 4u);
    EXPECT_GE(profiles.botImages.size(), 5u);
    // This needs both assets, since neither file alone can tell whether the profiles suffice for
    // the largest race.
    EXPECT_NO_THROW(profiles.CheckRaces(BotProfileDataSO::kContentFile, asset.raceDataList));
}

TEST(FoodTruckEventSOTest, ContentOutsideTheRaceModelIsRefusedNamingTheField) {
    struct Case {
        const char* field;
        std::function<void(engine::json::Value&)> spoil;
    } cases[] = {
        {"raceDataList[0].raceRewardDataList",  // a place without rewards
         [](engine::json::Value& j) {
             // The expected text names the list and not entry 1, but as it is searched as a
             // substring, a message with a longer path would match too.
             j["raceDataList"][0]["raceRewardDataList"][1]["rewards"] = engine::json::Value::array();
         }},
        {"raceDataList[1].raceRewardDataList",  // a place missing
         [](engine::json::Value& j) { j["raceDataList"][1]["raceRewardDataList"].erase(2); }},
        {"raceDataList[0].foodTruckBotDataList[1].botID",  // the same bot twice in a race
         [](engine::json::Value& j) { j["raceDataList"][0]["foodTruckBotDataList"][1]["botID"] = 1; }},
        {"raceDataList[2].foodTruckBotDataList[0].botID",  // the player is no bot
         [](engine::json::Value& j) { j["raceDataList"][2]["foodTruckBotDataList"][0]["botID"] = 0; }},
        {"raceDataList[0].foodTruckBotDataList[0].botBehaviour[1].updateTimeInSec",
         [](engine::json::Value& j) {
             // Step 1 is the second behaviour entry. Step 0 keeps its shipped value, so the index
             // in the message must point at the spoiled step.
             j["raceDataList"][0]["foodTruckBotDataList"][0]["botBehaviour"][1]["updateTimeInSec"] = 0;
         }},
        {"raceDataList[0].foodTruckBotDataList",
         [](engine::json::Value& j) {
             j["raceDataList"][0]["foodTruckBotDataList"] = engine::json::Value::array();
         }},
        {"raceDataList[2].raceGoal", [](engine::json::Value& j) { j["raceDataList"][2]["raceGoal"] = 0; }},
        {"raceDataList", [](engine::json::Value& j) { j["raceDataList"] = engine::json::Value::array(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A fresh copy for each case keeps one case's damage out of the next, where it could be
        // refused first and hide the field under test.
        engine::json::Value json = Shipped(FoodTruckEventSO::kContentFile);
        c.spoil(json);
        // The file is built from a name and the edited JSON. The name passed here is the one the
        // message has to repeat.
        const std::string message = Refusal(
            [&] { FoodTruckEventSO::Load(engine::ContentFile(FoodTruckEventSO::kContentFile, {}, json)); });
        EXPECT_NE(message.find(FoodTruckEventSO::kContentFile), std::string::npos) << message;
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
}

TEST(FoodTruckEventSOTest, TooFewNamesOrPicturesForARaceOfFourBotsAreRefused) {
    // The lambda ends the life of ShippedContent once the asset is loaded. The checks below work
    // on the asset's own race list.
    const FoodTruckEventSO asset = [] {
        testing::ShippedContent content;
        return FoodTruckEventSO::Load(engine::ContentFolder::Default().Open(FoodTruckEventSO::kContentFile));
    }();
    // Each case is short in one list and sufficient in the other, so the message can blame one
    // field. Three names fall short of four bots. Four pictures also do, because one is the
    // player's and 3 remain.
    struct Case {
        const char* field;
        BotProfileDataSO profiles;
    } cases[] = {
        {"botNames", {{"A", "B", "C"}, {"P", "1", "2", "3", "4"}}},
        {"botImages", {{"A", "B", "C", "D"}, {"P", "1", "2", "3"}}},  // picture 0 is the player's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::string message =
            Refusal([&] { c.profiles.CheckRaces("Events/BotProfileDataSO", asset.raceDataList); });
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
    // An empty picture list is refused by Load itself, before any race is known.
    EXPECT_NE(
        Refusal([] {
            BotProfileDataSO::Load(engine::ContentFile(
                "Events/BotProfileDataSO", {}, engine::json::Parse(R"({"botNames":["A"],"botImages":[]})")));
        }).find("botImages"),
        std::string::npos);
}

}  // namespace
}  // namespace game
