/*
 * Checks how the dog rescue event picks its ladder of goals and how its loader refuses bad
 * content. Tests take the shipped JSON, change it in memory where needed and pass it through Read,
 * which runs the real loader. Selection depends on an optional set id and on each set's condition,
 * with the default ladder as the fallback.
 */
#include "game/MainGame/EventsPassive/DogRescue/DogRescueEventDataSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"

namespace game {
namespace {

engine::json::Value Shipped() {
    testing::ShippedContent content;
    return engine::ContentFolder::Default().Open(DogRescueEventDataSO::kContentFile).Json();
}

// Wraps a JSON value as a content file under the shipped name, so changed settings can be loaded
// without writing to disk.
DogRescueEventDataSO Read(const engine::json::Value& json) {
    return DogRescueEventDataSO::Load(engine::ContentFile(DogRescueEventDataSO::kContentFile, {}, json));
}

TEST(DogRescueEventDataSOTest, ARunTakesTheFirstSetWhoseConditionPassesAndARunUnderWayItsOwnSet) {
    DogRescueEventDataSO shipped = Read(Shipped());
    EXPECT_FALSE(shipped.eventActivateData.isEnable);  // only the remote schedule switches it on
    // The shipped variant has no condition: runs take the default ladder, the variant only by its id.
    EXPECT_EQ(shipped.GetCurrantEventGoalData().dataId, "DogRescueDefault");
    // A known id selects its set even though that set has no condition; an unknown id such as
    // "gone" falls back to the default ladder.
    EXPECT_EQ(shipped.GetCurrantEventGoalData("DogRescueQuick").dataId, "DogRescueQuick");
    EXPECT_EQ(shipped.GetCurrantEventGoalData("gone").dataId, "DogRescueDefault");
    // The ladder is a reference obtained from the loaded asset, so the asset is kept in a local
    // variable for as long as the ladder is used.
    const DogRescueEventGoalDataSO& ladder = shipped.GetCurrantEventGoalData();
    ASSERT_EQ(ladder.Count(), 5);
    // The index is clamped to 0 to 4 for the five levels: 9 reads the last goal, 50, and -1 reads
    // the first, 5.
    EXPECT_EQ(ladder.GetEventGoalData(0).goalCount, 5);
    EXPECT_EQ(ladder.GetEventGoalData(9).goalCount, 50);  // past the last level: the last
    EXPECT_EQ(ladder.GetEventGoalData(-1).goalCount, 5);

    engine::json::Value json = Shipped();
    // With a condition that passes, the first variant is chosen without an id, ahead of the
    // default ladder.
    json["_dogRescueEventGoalDataSOs"][0]["baseDataConditions"] = {{"kind", "True"}};
    EXPECT_EQ(Read(json).GetCurrantEventGoalData().dataId, "DogRescueQuick");
}

TEST(DogRescueEventDataSOTest, BadContentIsRefusedNamingTheField) {
    // Each field text is the path expected in the message, with list positions counted from 0:
    // goalDatas[1] inside set [0] is the second level of the first variant.
    struct Case {
        const char* field;
        std::function<void(engine::json::Value&)> spoil;
    } cases[] = {
        {"eventActivateData.startDay",
         [](engine::json::Value& j) { j["eventActivateData"]["startDay"] = 7; }},
        {"orderServeReward", [](engine::json::Value& j) { j["orderServeReward"]["quantity"] = 0; }},
        {"_defaultDogRescueEventGoalDataSO.eventGoalDatas",
         [](engine::json::Value& j) {
             j["_defaultDogRescueEventGoalDataSO"]["eventGoalDatas"] = engine::json::Value::array();
         }},
        {"_dogRescueEventGoalDataSOs[0].eventGoalDatas[1].goalCount",
         [](engine::json::Value& j) {
             j["_dogRescueEventGoalDataSOs"][0]["eventGoalDatas"][1]["goalCount"] = 0;
         }},
        {"dogRescueRewardConversionDataList[2].eventItemId",
         [](engine::json::Value& j) {
             j["dogRescueRewardConversionDataList"][2]["eventItemId"]["stringId"] = "";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        engine::json::Value json = Shipped();
        c.spoil(json);
        try {
            Read(json);
            // Runs only if the spoiled content loads without an error; the loop then goes on to
            // the next case.
            ADD_FAILURE() << "taken";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
