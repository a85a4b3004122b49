#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/GameRun.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

Value ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

/// The chat boxes of a dumped tree in their order: each box's path and the name it shows.
struct ShownBox {
    std::string path;
    std::string name;
};

std::vector<ShownBox> ChatBoxes(const Value& tree) {
    const std::string nameText = "/NameBase/NameText";
    std::vector<ShownBox> boxes;
    for (const Value& object : tree.at("objects")) {
        const std::string path = object.at("path").get<std::string>();
        if (path.find("DialogueChatPanel/") != std::string::npos && path.ends_with(nameText))
            boxes.push_back({path.substr(0, path.size() - nameText.size()), object.value("text", "")});
    }
    return boxes;
}

/// Whether the box's copied figure wears anything: objects below the figure's "Items".
bool Dressed(const Value& tree, const ShownBox& box) {
    const std::string worn = box.path + "/CharacterBase/Character/Figure/Items/";
    const Value& objects = tree.at("objects");
    return std::any_of(objects.begin(), objects.end(), [&](const Value& object) {
        return object.at("path").get<std::string>().starts_with(worn);
    });
}

/// The story record's task progress in scenario N's room (N from 1).
Value RoomProgress(const Value& prefs, int scenario) {
    const Value story = engine::json::Parse(prefs.at("CharacterSaveKey").get<std::string>());
    return story.at("scenariosData").at(scenario - 1).at("roomSaveData").at("playerTaskProgress");
}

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
    const Value tree = ReadJson(data.Path() / "dialogue-first-line-tree.json");
    const std::vector<ShownBox> boxes = ChatBoxes(tree);
    ASSERT_EQ(boxes.size(), 2u) << tree.dump();
    EXPECT_EQ(boxes[0].name, "Nana");
    EXPECT_EQ(boxes[1].name, "Mira");
    EXPECT_TRUE(Dressed(tree, boxes[1])) << "nothing worn under " << boxes[1].path;
    // The task was paid and done once the dialogue was over.
    const Value prefs = ReadJson(data.Path() / "dialogue-prefs.json");
    EXPECT_EQ(RoomProgress(prefs, 1), engine::json::Parse("[0]"));
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
}

/// tests/scripts/dialogue-own-speakers.jsonl: episode 2's first task speaks with a speaker its
/// own pack brings, beside the episode's character under her name.
TEST(DialogueScriptE2ETest, AnEpisodesOwnSpeakerTalksWithItsCharacter) {
    engine::TempFolder data;
    {
        game::PlayerData story;
        story.unlockedScenarioIndex = 2;
        story.GetScenarioSaveData(1).IsUnlocked = true;
        story.GetScenarioSaveData(1).IsCompleted = true;
        story.GetScenarioSaveData(2).IsUnlocked = true;
        story.SetPlayerName("Robin");
        const Value wallet = {{"Currency",
                               R"({"Coin":{"value":500},"Note":{"value":0},"XP Level":{"value":1},)"
                               R"("XP Point":{"value":0}})"}};
        fs::create_directories(data.Path() / "save");
        engine::SqlitePreferenceStore store(data.Path() / "save" / "prefs.sqlite3");
        store.Set(game::PrivacyPolicyManager::AcceptedKey, engine::PrefValue(1));
        store.Set("CharacterSaveKey", engine::PrefValue(Value(story).dump()));
        store.Set("CurrencyDataManager", engine::PrefValue(engine::json::Dump(wallet)));
    }
    ScriptRun run = RunScript("dialogue-own-speakers.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    ASSERT_EQ(run.status, 0) << run.log;
    const Value tree = ReadJson(data.Path() / "own-speakers-tree.json");
    const std::vector<ShownBox> boxes = ChatBoxes(tree);
    ASSERT_EQ(boxes.size(), 2u) << tree.dump();
    EXPECT_EQ(boxes[0].name, "Finn");
    EXPECT_EQ(boxes[1].name, "Juno");
    EXPECT_TRUE(Dressed(tree, boxes[1])) << "nothing worn under " << boxes[1].path;
    EXPECT_EQ(RoomProgress(ReadJson(data.Path() / "own-speakers-prefs.json"), 2), engine::json::Parse("[0]"));
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("has no figure"), std::string::npos) << run.log;  // Finn's came with the pack
}

}  // namespace
