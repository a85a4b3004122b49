#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;

engine::json::Value ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return engine::json::Parse(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

/// A store entry that holds JSON text, parsed.
engine::json::Value Entry(const engine::json::Value& prefs, const std::string& key) {
    return prefs.contains(key) ? engine::json::Parse(prefs.at(key).get<std::string>()) : nullptr;
}

int Coins(const engine::json::Value& prefs) {
    engine::json::Value wallet = Entry(prefs, "CurrencyDataManager");
    return engine::json::Parse(wallet.at("Currency").get<std::string>()).at("Coin").at("value").get<int>();
}

std::set<int> RoomTasksDone(const engine::json::Value& prefs) {
    engine::json::Value story = Entry(prefs, "CharacterSaveKey");
    const engine::json::Value& room = story.at("scenariosData").at(0).at("roomSaveData");
    std::set<int> done;
    for (const engine::json::Value& task : room.at("playerTaskProgress"))
        done.insert(task.get<int>());
    return done;
}

int Wallet(const engine::json::Value& prefs, const std::string& id) {
    engine::json::Value wallet = Entry(prefs, "CurrencyDataManager");
    return engine::json::Parse(wallet.at("Currency").get<std::string>()).at(id).at("value").get<int>();
}

const engine::json::Value& Room(const engine::json::Value& story) {
    return story.at("scenariosData").at(0).at("roomSaveData");
}

/// The asset ids a list of the room record's item entries names, with their counts.
std::multiset<std::string> Ids(const engine::json::Value& entries) {
    std::multiset<std::string> ids;
    for (const engine::json::Value& entry : entries)
        ids.insert(entry.at("iid").get<std::string>());
    return ids;
}

/// One object of a dumped tree by its whole path (the first of that path), or null.
engine::json::Value Object(const engine::json::Value& tree, const std::string& path) {
    for (const engine::json::Value& object : tree.at("objects"))
        if (object.at("path") == path) return object;
    return nullptr;
}

bool Active(const engine::json::Value& tree, const std::string& path) {
    const engine::json::Value object = Object(tree, path);
    return object.is_object() && object.value("active", false);
}

std::string TextOf(const engine::json::Value& tree, const std::string& path) {
    const engine::json::Value object = Object(tree, path);
    return object.is_object() ? object.value("text", std::string()) : std::string();
}

float Width(const engine::json::Value& tree, const std::string& path) {
    return Object(tree, path).at("rect").at("width").get<float>();
}

/// Whether the dumped tree shows an object whose path ends with the given part.
bool Shows(const engine::json::Value& tree, const std::string& ending) {
    for (const engine::json::Value& object : tree.at("objects")) {
        const std::string path = object.at("path").get<std::string>();
        if (path.size() >= ending.size() &&
            path.compare(path.size() - ending.size(), ending.size(), ending) == 0 && object.contains("rect"))
            return true;
    }
    return false;
}

// The main road from a fresh install: the first task paid from home, the board's orders earning
// the sofa, the sofa's notes look unlocked and applied, and a restart that keeps it all.
TEST(StoryRoadScriptTest, TheBoardsOrdersPayTheSofaWhoseNotesLookTheSaveKeepsAcrossARestart) {
    engine::TempFolder data;
    ScriptRun run = RunScript("story-road.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    // The starting 100 coins paid the first task's 60, and its progress is saved with them.
    engine::json::Value paid = ReadJson(data / "story-road-paid.json");
    EXPECT_EQ(Coins(paid), 40);
    EXPECT_EQ(RoomTasksDone(paid), std::set<int>{0});
    EXPECT_FALSE(Entry(paid, "CharacterSaveKey")
                     .at("scenariosData")
                     .at(0)
                     .at("roomSaveData")
                     .at("itemSaveData")
                     .empty());

    // The sofa, the task the first one brought, flies in on its badge towards the home's Tasks button.
    EXPECT_TRUE(Active(ReadJson(data / "story-road-new-task.json"), "GameplayCanvas/NewTaskFx/Icon"));

    // The second task costs 80: nothing is spent or saved, and the board holds the story's button.
    engine::json::Value short_ = ReadJson(data / "story-road-not-enough.json");
    EXPECT_EQ(Coins(short_), 40);
    EXPECT_EQ(RoomTasksDone(short_), std::set<int>{0});
    const engine::json::Value board = ReadJson(data / "story-road-board.json");
    EXPECT_TRUE(Shows(board, "SideStrip/CoreTaskButton"));

    // The orders pay 73, short of the sofa's 80: the Home button is still; the gardener's order
    // brings 88 and it pulses, swollen past its resting size and its glow on.
    const std::string home = "CoreGameplay/BoardCanvas/GameplayView/BackButton";
    EXPECT_EQ(Coins(ReadJson(data / "story-road-short-prefs.json")), 73);
    const engine::json::Value shortTree = ReadJson(data / "story-road-short.json");
    ASSERT_TRUE(Active(shortTree, home));
    EXPECT_FALSE(Active(shortTree, home + "/Glow"));
    EXPECT_FALSE(Active(board, home + "/Glow"));
    const engine::json::Value pulse = ReadJson(data / "story-road-pulse.json");
    ASSERT_TRUE(Active(pulse, home));
    EXPECT_TRUE(Active(pulse, home + "/Glow"));
    EXPECT_GT(Width(pulse, home), Width(shortTree, home) + 0.5f);
    const engine::json::Value earned = ReadJson(data / "story-road-earned.json");
    EXPECT_EQ(Coins(earned), 88);
    EXPECT_EQ(RoomTasksDone(earned), std::set<int>{0});

    // Home, the task popup offers the sofa at the cost the pulse waited for.
    const std::string slot = "GameplayCanvas/TaskView/Panel/TaskViewSlot/";
    EXPECT_EQ(TextOf(ReadJson(data / "story-road-sofa-task.json"), slot + "GoButton/Cost"), "80");

    // The sofa is paid as its popup opens: the coins and the task are saved, no notes yet.
    const engine::json::Value opened = ReadJson(data / "story-road-choice-prefs.json");
    EXPECT_EQ(Coins(opened), 88 - 80);
    EXPECT_EQ(Wallet(opened, "Note"), 3);
    EXPECT_EQ(RoomTasksDone(opened), (std::set<int>{0, 1}));
    const engine::json::Value popup = ReadJson(data / "story-road-choice.json");
    EXPECT_TRUE(Active(popup, "GameplayCanvas/ChoiceView"));
    EXPECT_FALSE(Active(popup, "GameplayCanvas/ChoiceView/Panel/Choices/ChoiceButton2/Price/Free"));
    EXPECT_TRUE(
        Active(ReadJson(data / "story-road-unlock.json"), "GameplayCanvas/ChoiceUnlockConfirmationView"));

    // The sofa's closing lines: the story's own character speaks under her name.
    EXPECT_EQ(
        TextOf(ReadJson(data / "story-road-sofa-lines.json"),
               "GameplayCanvas/DialogueView/DialogueChatPanel/History/Content/ChatBox/NameBase/NameText"),
        "Mira");

    // Applied with the three starting notes: the save holds the green sofa and its unlock.
    const engine::json::Value applied = ReadJson(data / "story-road-applied-prefs.json");
    EXPECT_EQ(Wallet(applied, "Note"), 0);
    const engine::json::Value room = Room(Entry(applied, "CharacterSaveKey"));
    EXPECT_EQ(Ids(room.at("itemUnlockData")), std::multiset<std::string>{"SofaGreen"}) << room.dump();
    EXPECT_EQ(Ids(room.at("itemSaveData")), (std::multiset<std::string>{"WallPlain", "SofaGreen"}))
        << room.dump();
    const engine::json::Value shown = ReadJson(data / "story-road-applied.json");
    EXPECT_FALSE(Active(shown, "GameplayCanvas/ChoiceView"));
    EXPECT_TRUE(Active(shown, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(Active(shown, "LumaroEnvironmentHandler/Room1/Items/SofaGreen"));
    EXPECT_FALSE(Active(shown, "LumaroEnvironmentHandler/Room1/Items/SofaRed"));
    const int coinsLeft = Coins(applied);  // the sofa's stars raised the level, which paid coins
    EXPECT_GE(coinsLeft, 8);

    ScriptRun again = RunScript("story-road-restart.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(again.status, 0) << again.log;
    engine::json::Value restarted = ReadJson(data / "story-road-restart.json");
    EXPECT_EQ(Coins(restarted), coinsLeft);
    EXPECT_EQ(RoomTasksDone(restarted), (std::set<int>{0, 1}));
    EXPECT_EQ(Room(Entry(restarted, "CharacterSaveKey")), room);
    const engine::json::Value looks = ReadJson(data / "story-road-restart-home.json");
    EXPECT_TRUE(Active(looks, "LumaroEnvironmentHandler/Room1/Items/SofaGreen"));
    EXPECT_FALSE(Active(looks, "LumaroEnvironmentHandler/Room1/Items/SofaRed"));
    EXPECT_FALSE(Active(looks, "LumaroEnvironmentHandler/Room1/Items/Boxes"));
    const engine::json::Value next = ReadJson(data / "story-road-restart-task.json");
    EXPECT_TRUE(Shows(next, "TaskView/Panel/TaskViewSlot/GoButton"));
    EXPECT_EQ(TextOf(next, "GameplayCanvas/TaskView/Panel/TaskSegmentBar/Progress"), "2 / 6");
    EXPECT_EQ(TextOf(next, slot + "TaskTitle"), "Paint the walls");
    EXPECT_EQ(TextOf(next, slot + "GoButton/Cost"), "100");

    for (const char* shot :
         {"story-road-home.png", "story-road-task.png", "story-road-paying.png", "story-road-paid.png",
          "story-road-next-task.png", "story-road-not-enough.png", "story-road-board.png",
          "story-road-short.png", "story-road-pulse.png", "story-road-sofa-task.png",
          "story-road-notes-intro.png", "story-road-choice.png", "story-road-unlock.png",
          "story-road-sofa-lines.png", "story-road-level-up.png", "story-road-applied.png",
          "story-road-restart-home.png", "story-road-restart-task.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data / shot));
        EXPECT_GT(fs::file_size(data / shot), 10000u);
        if (const char* shots = std::getenv("BLOOMVALE_SHOTS"))
            fs::copy_file(data / shot, fs::path(shots) / shot, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
