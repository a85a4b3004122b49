#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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
    // Nana greets the player, then Mira answers under her own name, her figure in what she wears.
    std::ifstream treeIn(data.Path() / "dialogue-first-line-tree.json");
    const engine::json::Value tree =
        engine::json::Parse(std::string(std::istreambuf_iterator<char>(treeIn), {}));
    const std::string nameText = "/NameBase/NameText";
    std::vector<std::pair<std::string, std::string>> boxes;  // box path, name shown
    std::vector<std::string> paths;
    for (const engine::json::Value& object : tree["objects"]) {
        const std::string path = object["path"].get<std::string>();
        paths.push_back(path);
        if (path.find("DialogueChatPanel/") != std::string::npos && path.ends_with(nameText))
            boxes.emplace_back(path.substr(0, path.size() - nameText.size()), object.value("text", ""));
    }
    ASSERT_EQ(boxes.size(), 2u) << tree.dump();
    EXPECT_EQ(boxes[0].second, "Nana");
    EXPECT_EQ(boxes[1].second, "Mira");
    const std::string worn = boxes[1].first + "/CharacterBase/Character/Figure/Items/";
    EXPECT_TRUE(
        std::any_of(paths.begin(), paths.end(), [&](const std::string& p) { return p.starts_with(worn); }))
        << "nothing worn under " << worn;
    // The task was paid and done once the dialogue was over.
    std::ifstream in(data.Path() / "dialogue-prefs.json");
    const engine::json::Value prefs =
        engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    const engine::json::Value story = engine::json::Parse(prefs["CharacterSaveKey"].get<std::string>());
    EXPECT_EQ(story["scenariosData"][0]["roomSaveData"]["playerTaskProgress"], engine::json::Parse("[0]"));
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

}  // namespace
