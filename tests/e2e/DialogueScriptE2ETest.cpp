#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;

/// tests/scripts/dialogue.jsonl through the real program: the first task paid from the home
/// plays its opening dialogue, one tap a line, and the change follows it.
TEST(DialogueScriptE2ETest, TheFirstTasksOpeningLinesPlayTapByTapBeforeTheChange) {
    engine::TempFolder data;
    ScriptRun run = RunScript("dialogue.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    for (const char* shot : {"dialogue-first-line.png", "dialogue-second-line.png", "dialogue-third-line.png",
                             "dialogue-after.png"})
        EXPECT_TRUE(fs::exists(data.Path() / shot)) << shot;
    // The task was paid and done once the dialogue was over.
    std::ifstream in(data.Path() / "dialogue-prefs.json");
    const engine::json::Value prefs =
        engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    const engine::json::Value story = engine::json::Parse(prefs["CharacterSaveKey"].get<std::string>());
    EXPECT_EQ(story["scenariosData"][0]["roomSaveData"]["playerTaskProgress"], engine::json::Parse("[0]"));
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

}  // namespace
