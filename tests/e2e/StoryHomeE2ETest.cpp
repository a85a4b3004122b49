#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"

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

}  // namespace
