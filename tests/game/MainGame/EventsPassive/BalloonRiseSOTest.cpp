/*
 * Checks the balloon event's shipped settings and the loader's refusal of bad ones. The first test
 * loads the real document and probes the milestone lookups at their edges. The second spoils one
 * field of a fresh copy per case and expects a content error that names the field.
 */
#include "game/MainGame/EventsPassive/BalloonRise/BalloonRiseSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"

namespace game {
namespace {

// Returns the JSON by value, so callers can change it freely after the local content object is
// gone.
engine::json::Value Shipped() {
    testing::ShippedContent content;
    return engine::ContentFolder::Default().Open(BalloonRiseSO::kContentFile).Json();
}

TEST(BalloonRiseSOTest, TheShippedAssetMakesBalloonsFromEnergySpawnsAndClimbsEightMilestones) {
    testing::ShippedContent content;
    BalloonRiseSO asset =
        BalloonRiseSO::Load(engine::ContentFolder::Default().Open(BalloonRiseSO::kContentFile));
    EXPECT_FALSE(asset.eventActivateData.isEnable);  // only the remote schedule switches it on
    EXPECT_EQ(asset.taskData.taskID, TaskID::ItemSpawnByEnergy);
    EXPECT_EQ(asset.taskData.taskTotalProgress, 3);
    ASSERT_EQ(asset.mileStoneDataList.size(), 8u);
    EXPECT_EQ(asset.LastMileStoneData()->milestoneLevel, 8);
    EXPECT_EQ(asset.BalloonItemConversionDataList.size(), 4u);
    // A milestone counts as reached at exactly its value: 9 points give level 0 and 10 give level
    // 1, 59 give level 2 and 60 give level 3. Points beyond the last milestone stay at level 8.
    struct Case {
        int points, level;
    } levels[] = {{0, 0}, {9, 0}, {10, 1}, {59, 2}, {60, 3}, {400, 8}, {5000, 8}};
    for (const Case& c : levels) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(asset.GetLastMileStoneLevelByProgressPoint(c.points), c.level);
    }
    // Milestone ids run from 1 to 8, so the neighbours on both sides give null.
    EXPECT_EQ(asset.GetMileStoneDataByMileStoneId(0), nullptr);
    EXPECT_EQ(asset.GetMileStoneDataByMileStoneId(9), nullptr);
    EXPECT_EQ(asset.GetMileStoneDataByMileStoneId(2)->milestoneValue, 30);
}

TEST(BalloonRiseSOTest, BadContentIsRefusedNamingTheField) {
    // Milestone values must rise: entry 1 already stands at 30, so setting entry 2 to 30 as well
    // is refused. Levels must follow their position, so 5 in the second place fails.
    struct Case {
        const char* field;
        std::function<void(engine::json::Value&)> spoil;
    } cases[] = {
        {"eventActivateData.startDay",
         [](engine::json::Value& j) { j["eventActivateData"]["startDay"] = 7; }},
        {"taskData.taskTotalProgress",
         [](engine::json::Value& j) { j["taskData"]["taskTotalProgress"] = 0; }},
        {"mileStoneDataList",
         [](engine::json::Value& j) { j["mileStoneDataList"] = engine::json::Value::array(); }},
        {"mileStoneDataList[2].milestoneValue",
         [](engine::json::Value& j) { j["mileStoneDataList"][2]["milestoneValue"] = 30; }},
        {"mileStoneDataList[1].milestoneLevel",
         [](engine::json::Value& j) { j["mileStoneDataList"][1]["milestoneLevel"] = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Read anew for each case, so one case's damage cannot cause the next one's error.
        engine::json::Value json = Shipped();
        c.spoil(json);
        try {
            BalloonRiseSO::Load(engine::ContentFile("Events/BalloonRiseSO", {}, json));
            ADD_FAILURE() << "taken";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
