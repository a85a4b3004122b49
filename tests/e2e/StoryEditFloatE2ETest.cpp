#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;

// Scenario 1 with the room's first three tasks done ("Paint the walls" the last), kept by an older
// task list: the game rebuilds the room's looks from the done tasks.
constexpr const char* kWallsPainted =
    R"({"scenariosData":[{"IsUnlocked":true,"IsCompleted":false,"currentDefaultAnimationProgress":0.0,)"
    R"("characterSaveData":{"playerTaskProgress":[],"itemSaveData":[],"itemUnlockData":[],"associatedTasksIdHash":""},)"
    R"("roomSaveData":{"playerTaskProgress":[0,1,2],"itemSaveData":[],"itemUnlockData":[],)"
    R"("associatedTasksIdHash":"an older task list"}}],"unlockedScenarioIndex":1,"playerName":"Robin"})";

struct Box {
    float x = 0, y = 0, w = 0, h = 0;  // screen pixels, y up
};

engine::json::Value ReadTree(const fs::path& file) {
    std::ifstream in(file);
    return engine::json::Value::parse(in);
}

/// The world edit buttons in a dumped tree, in the handler's order (the sofa's, then the walls').
std::vector<Box> EditButtons(const engine::json::Value& tree) {
    std::vector<Box> boxes;
    for (const engine::json::Value& object : tree["objects"]) {
        if (object["path"].get<std::string>() !=
            "LumaroEnvironmentHandler/Environments/Room/TaskButtons/TaskButton")
            continue;
        if (!object.value("active", false) || !object.contains("rect")) continue;
        const engine::json::Value& r = object["rect"];
        boxes.push_back(
            {r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(), r["height"].get<float>()});
    }
    return boxes;
}

bool Shown(const engine::json::Value& tree, const std::string& path) {
    for (const engine::json::Value& object : tree["objects"])
        if (object["path"].get<std::string>() == path) return object.value("active", false);
    return false;
}

TEST(StoryEditFloatScriptTest, AnEditButtonBeyondTheViewsRightEdgeIsHeldThereAndStillReopensItsChoices) {
    engine::TempFolder data;
    {
        fs::create_directories(data / "save");
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        store.Set(game::PrivacyPolicyManager::AcceptedKey, engine::PrefValue(1));
        store.Set("CharacterSaveKey", engine::PrefValue(std::string(kWallsPainted)));
    }
    ScriptRun run = RunScript("story-edit-float.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    // The story camera shows 5.625 of the room's 7.2 units: 96 pixels a unit; the button is 1.28 wide.
    const float unit = 96.0f, half = 0.64f * unit;
    // The room at its right end (the camera rests at the soft edge, x 0.2875): the walls' button at 2.4
    // stands where it was put.
    std::vector<Box> right = EditButtons(ReadTree(data / "tree-float-right-end.json"));
    ASSERT_EQ(right.size(), 2u);
    EXPECT_NEAR(right[1].x + right[1].w * 0.5f, 270.0f + (2.4f - 0.2875f) * unit, 1.0f);
    // At its left end the button lies beyond the right edge: held at the edge minus its half width.
    std::vector<Box> left = EditButtons(ReadTree(data / "tree-float-left-end.json"));
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(left[1].x + left[1].w * 0.5f, 540.0f - half, 1.0f);
    EXPECT_NEAR(left[1].x + left[1].w, 540.0f, 1.0f);
    EXPECT_NEAR(left[0].x - right[0].x, 0.575f * unit, 1.0f) << "the sofa's button moves with the room";

    // A tap where the held button stands opens the walls' choices; cancelling brings the home back.
    const engine::json::Value choices = ReadTree(data / "tree-float-choices.json");
    EXPECT_TRUE(Shown(choices, "GameplayCanvas/ChoiceView"));
    EXPECT_FALSE(Shown(choices, "GameplayCanvas/HomePanel"));
    const engine::json::Value home = ReadTree(data / "tree-float-back-home.json");
    EXPECT_FALSE(Shown(home, "GameplayCanvas/ChoiceView"));
    EXPECT_TRUE(Shown(home, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(EditButtons(home).empty()) << "outside edit mode the buttons are hidden";
    for (const char* shot : {"story-float-home.png", "story-float-right-end.png", "story-float-left-end.png",
                             "story-float-choices.png", "story-float-back-home.png"})
        EXPECT_TRUE(fs::exists(data / shot)) << shot;
}

}  // namespace
