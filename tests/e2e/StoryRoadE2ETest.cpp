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

TEST(StoryRoadScriptTest, TheFirstTaskIsPaidFromHomeAndTheSaveHoldsItAcrossARestart) {
    engine::TempFolder data;
    ScriptRun run = RunScript("story-road.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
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

    // The second task costs 80: nothing is spent or saved, and the board holds the story's button.
    engine::json::Value short_ = ReadJson(data / "story-road-not-enough.json");
    EXPECT_EQ(Coins(short_), 40);
    EXPECT_EQ(RoomTasksDone(short_), std::set<int>{0});
    EXPECT_TRUE(Shows(ReadJson(data / "story-road-board.json"), "SideStrip/CoreTaskButton"));

    ScriptRun again = RunScript("story-road-restart.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    ASSERT_EQ(again.status, 0) << again.log;
    engine::json::Value restarted = ReadJson(data / "story-road-restart.json");
    EXPECT_EQ(Coins(restarted), 40);
    EXPECT_EQ(RoomTasksDone(restarted), std::set<int>{0});
    EXPECT_TRUE(
        Shows(ReadJson(data / "story-road-restart-task.json"), "TaskView/Panel/TaskViewSlot/GoButton"));

    for (const char* shot :
         {"story-road-home.png", "story-road-task.png", "story-road-paying.png", "story-road-paid.png",
          "story-road-next-task.png", "story-road-not-enough.png", "story-road-board.png",
          "story-road-restart-home.png", "story-road-restart-task.png"}) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(data / shot));
        EXPECT_GT(fs::file_size(data / shot), 10000u);
        if (const char* shots = std::getenv("BLOOMVALE_SHOTS"))
            fs::copy_file(data / shot, fs::path(shots) / shot, fs::copy_options::overwrite_existing);
    }
}

}  // namespace
