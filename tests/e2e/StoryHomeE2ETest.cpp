#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/HomeLayoutChecks.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;

// The tree's record of the object at that path; null when the dump has none.
engine::json::Value Object(const engine::json::Value& tree, const std::string& path) {
    for (const engine::json::Value& object : tree["objects"])
        if (object["path"].get<std::string>() == path) return object;
    return nullptr;
}

TEST(StoryHomeScriptTest, TheHomeStandsOverTheStoryWorldAndItsTabsSwitchOrRefuse) {
    engine::TempFolder data;
    ScriptRun run = RunScript("story-home.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"story-home.png", "story-home-outside.png", "story-home-locked.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data.Path() / shot));
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
    std::optional<std::string> first = engine::Files::ReadAll(data.Path() / "story-home-tree.json");
    std::optional<std::string> last = engine::Files::ReadAll(data.Path() / "story-home-locked-tree.json");
    ASSERT_TRUE(first.has_value() && last.has_value());
    const engine::json::Value before = engine::json::Parse(*first), after = engine::json::Parse(*last);
    const std::string environments = "LumaroEnvironmentHandler/Environments/";
    EXPECT_EQ(Object(before, environments + "Room")["active"], true);
    EXPECT_EQ(Object(after, environments + "Room")["active"], false);
    EXPECT_EQ(Object(after, environments + "Home")["active"], true);  // the locked salon did not switch
    EXPECT_EQ(Object(after, environments + "Salon")["active"], false);
    EXPECT_NE(last->find("\"Locked\""), std::string::npos);
}

// The home's buttons stand clear of the character and of the room's middle, its tabs
// are all on screen at the same height, a locked tab wears its padlock; in a tall
// phone's screen and in a wide window alike.
TEST(StoryHomeScriptTest, TheHomeLeavesTheRoomAndTheCharacterClearOnEveryScreen) {
    for (const char* size : {"540x960", "1280x720"}) {
        SCOPED_TRACE(size);
        engine::TempFolder data;
        ScriptRun run = RunScript("story-home.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z",
                                  std::string("--size ") + size);
        screen_checks::ExpectNoStandInShots(data.Path());
        ASSERT_EQ(run.status, 0) << run.log;
        const engine::json::Value room =
            engine::json::Parse(*engine::Files::ReadAll(data.Path() / "story-home-tree.json"));
        const engine::json::Value outside =
            engine::json::Parse(*engine::Files::ReadAll(data.Path() / "story-home-locked-tree.json"));
        homelayout::ExpectClearHome(room, {"LumaroEnvironmentHandler/Mira/"});
        homelayout::ExpectClearHome(outside, {});
        const std::string bar = homelayout::kHome + "/LumaroEnvironmentBar/";
        std::vector<float> heights;
        for (const char* tab : {"RoomTab", "SalonTab", "WardrobeTab", "HomeTab", "GardenTab"}) {
            std::optional<homelayout::Box> box = homelayout::Bounds(room, bar + tab);
            ASSERT_TRUE(box.has_value()) << tab;
            heights.push_back(box->height);
        }
        EXPECT_EQ(*std::min_element(heights.begin(), heights.end()),
                  *std::max_element(heights.begin(), heights.end()));
        EXPECT_EQ(Object(room, bar + "SalonTab/Lock")["active"], true);
        EXPECT_EQ(Object(room, bar + "HomeTab/Lock")["active"], false);
        EXPECT_TRUE(Object(room, homelayout::kHome + "/Subtitle").is_null());
    }
}

// A part of the story character whose picture is missing is drawn as a
// labelled tag: the shot names the figure and the picture, so the check that
// keeps stand-ins out of every story shot sees figures as well as images.
TEST(StoryHomeScriptTest, AFigurePartWithoutItsPictureIsNamedBesideTheShot) {
    engine::TempFolder data;
    fs::copy(BLOOMVALE_SOURCE_CONTENT, data.Path() / "content", fs::copy_options::recursive);
    fs::remove(data.Path() / "content/Sprites/Rig/Parts/tee_pink.png");
    ScriptRun run = RunScript("story-home.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z",
                              "--content '" + (data.Path() / "content").string() + "'");
    ASSERT_EQ(run.status, 0) << run.log;
    const engine::json::Value note = engine::json::Parse(
        engine::Files::ReadAll(data.Path() / "story-home-placeholders.json").value_or("{}"));
    ASSERT_EQ(note["placeholders"].size(), 1u) << note.dump();
    EXPECT_EQ(note["placeholders"][0]["picture"], "Rig/Parts/tee_pink");
    EXPECT_EQ(note["placeholders"][0]["path"], "LumaroEnvironmentHandler/Mira");
}

}  // namespace
