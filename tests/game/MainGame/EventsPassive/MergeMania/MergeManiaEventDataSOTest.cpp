/*
 * Checks the merge event's content: the shipped asset with the goal sets it names, how a set is
 * found by its id, and that damaged content is refused with an error naming the place. The asset
 * refers to its sets by name, so loading it takes both its own file and the folder the sets are
 * read from.
 */
#include "game/MainGame/EventsPassive/MergeMania/MergeManiaEventDataSO.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFolder.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"

namespace game {
namespace {

// Makes no ShippedContent of its own; the caller has to hold one while this runs.
MergeManiaEventDataSO Shipped() {
    return MergeManiaEventDataSO::Load(
        engine::ContentFolder::Default().Open(MergeManiaEventDataSO::kContentFile),
        engine::ContentFolder::Default());
}

TEST(MergeManiaEventDataSOTest, TheShippedAssetIsOffAndItsDefaultSetClimbsSixGoals) {
    testing::ShippedContent content;
    const MergeManiaEventDataSO asset = Shipped();
    EXPECT_FALSE(asset.eventActivateData.isEnable);  // only the remote schedule switches it on
    EXPECT_EQ(asset.goalType, EventGoalType::MergeItem);
    ASSERT_NE(asset.defaultDataSO, nullptr);
    const EventGoalDataSO& set = *asset.defaultDataSO;
    ASSERT_EQ(set.GoalCount(), 6);
    // Each goal asks for more than the one before, and together they take 240 points.
    const int counts[] = {10, 20, 30, 40, 60, 80};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(set.GetEventGoalData(i)->goalCount, counts[i]) << i;
    // Six goals have the indexes 0 to 5, so 6 and -1 are the nearest misses on either side, and
    // both give null.
    EXPECT_EQ(set.GetEventGoalData(6), nullptr);
    EXPECT_EQ(set.GetEventGoalData(-1), nullptr);
    EXPECT_EQ(set.GetEventGoalData(4)->rewardData, RewardData(std::string("InfiniteEnergy"), 1800));
    EXPECT_EQ(set.GetLastRewardData(), set.GetEventGoalData(5)->rewardData);
    // A new run takes the first set whose condition passes; a saved id finds its own set,
    // and an id the content no longer has reads the default one.
    EXPECT_EQ(asset.GetCurrantEventGoalData(), asset.defaultDataSO);
    ASSERT_EQ(asset.eventGoalDatas.size(), 2u);
    // Pointers are compared here, not contents, so the lookup must hand back the loaded set
    // itself.
    EXPECT_EQ(asset.GetEventGoalData("MergeManiaQuick"), asset.eventGoalDatas[1]);
    EXPECT_EQ(asset.GetEventGoalData("MergeManiaQuick")->GoalCount(), 3);
    EXPECT_EQ(asset.GetEventGoalData("GoneLastWeek"), asset.defaultDataSO);
    EXPECT_EQ(asset.GetEventGoalData(""), asset.defaultDataSO);
}

TEST(MergeManiaEventDataSOTest, BadContentIsRefusedNamingTheAssetAndTheField) {
    testing::ShippedContent content;
    const engine::ContentFolder folder = engine::ContentFolder::Default();
    struct Case {
        const char* where;  // the asset or field the message must name
        // Each case gets both documents and damages one, so a single table covers errors in the
        // asset and in its default set.
        std::function<void(engine::json::Value& asset, engine::json::Value& set)> spoil;
    } cases[] = {
        {"eventActivateData.startDay", [](auto& a, auto&) { a["eventActivateData"]["startDay"] = 9; }},
        {"goalType", [](auto& a, auto&) { a["goalType"] = 0; }},
        {"goalSprite", [](auto& a, auto&) { a["goalSprite"] = ""; }},
        {"defaultDataSO", [](auto& a, auto&) { a.erase("defaultDataSO"); }},
        {"Events/NoSuchGoals", [](auto& a, auto&) { a["defaultDataSO"] = "Events/NoSuchGoals"; }},
        {"eventGoalDatas[1]", [](auto& a, auto&) { a["eventGoalDatas"][1] = a["eventGoalDatas"][0]; }},
        {"eventGoalDatas[2].goalCount", [](auto&, auto& s) { s["eventGoalDatas"][2]["goalCount"] = 0; }},
        {"eventGoalDatas[0].rewardData.quantity",
         [](auto&, auto& s) { s["eventGoalDatas"][0]["rewardData"]["quantity"] = -5; }},
        {"eventGoalDatas", [](auto&, auto& s) { s["eventGoalDatas"] = engine::json::Value::array(); }},
        {"dataId", [](auto&, auto& s) { s["dataId"] = ""; }},
        {"baseDataConditions", [](auto&, auto& s) { s["baseDataConditions"] = "OnlyOnSundays"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Both files are read again for each case, so earlier damage is gone.
        engine::json::Value asset = folder.Open(MergeManiaEventDataSO::kContentFile).Json();
        engine::json::Value set = folder.Open("Events/MergeManiaGoals").Json();
        c.spoil(asset, set);
        try {
            // The spoilt default set stands in for the shipped one under its name.
            const engine::ContentFile spoiltSet("Events/MergeManiaGoals", {}, set);
            // Loaded by itself because the asset below takes its sets from the shipped folder and
            // would not meet the damage. A spoilt set fails here; an untouched one passes and
            // leaves the asset to fail next.
            EventGoalDataSO::Load(spoiltSet);
            MergeManiaEventDataSO::Load(engine::ContentFile(MergeManiaEventDataSO::kContentFile, {}, asset),
                                        folder);
            // Reached only if both loads accept the content; the loop then goes on to the next
            // case.
            ADD_FAILURE() << "taken";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.where), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace game
