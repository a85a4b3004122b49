#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/HomeLayoutChecks.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/StorySaves.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

int Wallet(const Value& prefs, const std::string& id) {
    return engine::json::Parse(Entry(prefs, "CurrencyDataManager").at("Currency").get<std::string>())
        .at(id)
        .at("value")
        .get<int>();
}

/// The done tasks of scenario N, character and room together.
std::set<int> TasksDone(const Value& story, int scenario) {
    std::set<int> done;
    const Value& record = story.at("scenariosData").at(static_cast<std::size_t>(scenario - 1));
    for (const char* entity : {"characterSaveData", "roomSaveData"})
        for (const Value& task : record.at(entity).at("playerTaskProgress"))
            done.insert(task.get<int>());
    return done;
}

/// Whether the dumped tree shows (active, with a rectangle) an object whose path ends with ending.
bool Shows(const Value& tree, const std::string& ending) {
    for (const Value& object : tree.at("objects")) {
        const std::string path = object.at("path").get<std::string>();
        if (path.size() >= ending.size() &&
            path.compare(path.size() - ending.size(), ending.size(), ending) == 0 && object.contains("rect"))
            return true;
    }
    return false;
}

void KeepShots(const fs::path& folder, const std::vector<std::string>& shots) {
    for (const std::string& shot : shots) {
        SCOPED_TRACE(shot);
        ASSERT_TRUE(fs::exists(folder / shot));
        EXPECT_GT(fs::file_size(folder / shot), 10000u);
        if (const char* keep = std::getenv("BLOOMVALE_SHOTS"))
            fs::copy_file(folder / shot, fs::path(keep) / shot, fs::copy_options::overwrite_existing);
    }
}

Value Object(const Value& tree, const std::string& path) {
    for (const Value& object : tree.at("objects"))
        if (object.at("path") == path) return object;
    return Value::object();
}

/// The rectangle of the object at path; empty when it has none.
homelayout::Box Rect(const Value& tree, const std::string& path) {
    const Value object = Object(tree, path);
    return object.contains("rect") ? homelayout::BoxOf(object.at("rect")) : homelayout::Box{};
}

Value Story(const Value& prefs) {
    return Entry(prefs, "CharacterSaveKey");
}

TEST(StoryEndScriptTest, TheRevealEndsScenarioOneWithItsRewardsAndTheNextEpisodeOpensScenarioTwo) {
    engine::TempFolder data;
    // Scenario 1 played up to its reveal: the room's four tasks and the character's two.
    SeedStorySave(data.Path(),
                  {{"scenariosData", Value::array({SeededScenario({4, 5}, {0, 1, 2, 3}, false)})},
                   {"unlockedScenarioIndex", 1},
                   {"playerName", "Robin"}},
                  100);
    ScriptRun run = RunScript("story-end.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    // The light-up: the character stage stands over the home, the home's buttons under it.
    const Value lit = ReadJson(data / "story-end-light-up.json");
    EXPECT_TRUE(Shows(lit, "CharacterRevealStage/RevealCanvas/Blocker"));
    EXPECT_FALSE(Shows(lit, "CharacterRevealStage/RevealCanvas/TapRegion"));  // not before 6 s

    // The reveal's button: its coin, caption and price side by side, the caption whole.
    const Value offer = ReadJson(data / "story-end-task.json");
    const std::string go = "GameplayCanvas/TaskView/Panel/RevealSlot/GoButton/";
    const homelayout::Box coin = Rect(offer, go + "CoinIcon"), caption = Rect(offer, go + "Label"),
                          price = Rect(offer, go + "Cost");
    EXPECT_FALSE(caption.Overlaps(price));
    EXPECT_FALSE(caption.Overlaps(coin));
    EXPECT_TRUE(Object(offer, go + "Label").value("fits", true));

    // After the reveal its rewards wait in the gift box, on a panel clear of the home's
    // buttons; the wallet already holds them.
    const Value box = ReadJson(data / "story-end-rewards.json");
    EXPECT_TRUE(Shows(box, "RevealRewardView/CommonBox/Claim"));
    const homelayout::Box panel = Rect(box, "GameplayCanvas/RevealRewardView/Backdrop");
    for (const char* part : {"Title", "Rewards", "Claim", "TapToContinue"})
        EXPECT_TRUE(Rect(box, std::string("GameplayCanvas/RevealRewardView/CommonBox/") + part).Inside(panel))
            << part;
    EXPECT_FALSE(panel.Overlaps(Rect(box, "GameplayCanvas/HomePanel/PlayButton")));
    EXPECT_FALSE(Shows(box, "CharacterRevealStage"));
    const Value revealed = ReadJson(data / "story-end-revealed.json");
    EXPECT_EQ(TasksDone(Story(revealed), 1), (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Wallet(revealed, "Coin"), 50);  // 100 paid, 50 back from the reveal
    EXPECT_EQ(Wallet(revealed, "Gem"), 15);
    EXPECT_EQ(Wallet(revealed, "XP Point"), 20);
    EXPECT_EQ(Story(revealed).at("unlockedScenarioIndex"), 1);

    // The claim gives the task popup back with the next episode, which the 50 coins pay.
    const Value next = ReadJson(data / "story-end-next-episode.json");
    EXPECT_TRUE(Shows(next, "TaskView/Panel/NextLumaroSlot/GoButton"));
    EXPECT_FALSE(Shows(next, "RevealRewardView"));
    const Value opened = ReadJson(data / "story-end-scenario-two.json");
    const Value story = Story(opened);
    EXPECT_EQ(story.at("unlockedScenarioIndex"), 2);
    ASSERT_EQ(story.at("scenariosData").size(), 2u);
    EXPECT_TRUE(story.at("scenariosData").at(0).at("IsCompleted").get<bool>());
    EXPECT_TRUE(story.at("scenariosData").at(1).at("IsUnlocked").get<bool>());
    EXPECT_TRUE(TasksDone(story, 2).empty());
    EXPECT_EQ(Wallet(opened, "Coin"), 0);
    // Scenario 2's popup offers its own first task.
    EXPECT_TRUE(
        Shows(ReadJson(data / "story-end-scenario-two-task.json"), "TaskView/Panel/TaskViewSlot/GoButton"));

    // A restart on the same saved game opens scenario 2.
    ScriptRun again = RunScript("story-end-restart.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(again.status, 0) << again.log;
    EXPECT_NE(again.log.find("Requesting scenario [2]"), std::string::npos) << again.log;
    EXPECT_EQ(Story(ReadJson(data / "story-end-restart.json")).at("unlockedScenarioIndex"), 2);

    KeepShots(data.Path(),
              {"story-end-home.png", "story-end-task.png", "story-end-dark.png", "story-end-light-up.png",
               "story-end-room.png", "story-end-rewards.png", "story-end-claimed.png",
               "story-end-next-episode.png", "story-end-scenario-two.png", "story-end-scenario-two-home.png",
               "story-end-scenario-two-task.png", "story-end-restart-home.png"});
}

TEST(StoryEndScriptTest, TheLastScenariosNextEpisodeIsComingSoonAndCannotBePaid) {
    engine::TempFolder data;
    // Scenario 2, the last in the catalog, with all but its next-episode task done (the common
    // tasks count with the character's).
    SeedStorySave(data.Path(),
                  {{"scenariosData", Value::array({SeededScenario({4, 5, 6, 7}, {0, 1, 2, 3}, true),
                                                   SeededScenario({4, 5, 7}, {0, 1, 2, 3, 6}, false)})},
                   {"unlockedScenarioIndex", 2},
                   {"playerName", "Robin"}},
                  300);
    ScriptRun run = RunScript("story-last-episode.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    const Value soon = ReadJson(data / "story-last-episode-soon.json");
    EXPECT_TRUE(Shows(soon, "TaskView/Panel/ComingSoonSlot"));
    EXPECT_FALSE(Shows(soon, "TaskView/Panel/NextLumaroSlot"));
    EXPECT_FALSE(Shows(soon, "GoButton"));
    // The back key closes it, and nothing was spent or opened.
    const Value closed = ReadJson(data / "story-last-episode-closed.json");
    EXPECT_FALSE(Shows(closed, "TaskView/Panel"));
    EXPECT_TRUE(Shows(closed, "HomePanel/TaskButton"));
    const Value prefs = ReadJson(data / "story-last-episode.json");
    EXPECT_EQ(Wallet(prefs, "Coin"), 300);
    EXPECT_EQ(Story(prefs).at("unlockedScenarioIndex"), 2);
    EXPECT_EQ(TasksDone(Story(prefs), 2).count(8), 0u);

    KeepShots(data.Path(), {"story-last-episode-soon.png", "story-last-episode-closed.png"});
}

/// The asset ids an entity's saved look holds.
std::set<std::string> Looks(const Value& story, const char* entity) {
    std::set<std::string> ids;
    for (const Value& item : story.at("scenariosData").at(0).at(entity).at("itemSaveData"))
        ids.insert(item.at("iid").get<std::string>());
    return ids;
}

TEST(StoryEndScriptTest, TheLastRoomTaskAndTheCharactersLooksPlayFromTheHome) {
    engine::TempFolder data;
    // Scenario 1 with the boxes, the sofa and the walls done.
    SeedStorySave(data.Path(),
                  {{"scenariosData", Value::array({SeededScenario({}, {0, 1, 2}, false)})},
                   {"unlockedScenarioIndex", 1},
                   {"playerName", "Robin"}},
                  1000);
    ScriptRun run = RunScript("story-late-tasks.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    // The plant and the picture stand in the room; the popup comes back with the hairstyle.
    const Value planted = ReadJson(data / "story-late-plant-done.json");
    EXPECT_TRUE(Shows(planted, "Room1/Items/Plant"));
    EXPECT_TRUE(Shows(planted, "Room1/Items/Picture"));
    EXPECT_TRUE(Shows(planted, "TaskView/Panel/TaskViewSlot/GoButton"));
    const Value plantPrefs = ReadJson(data / "story-late-plant-done-prefs.json");
    EXPECT_EQ(TasksDone(Story(plantPrefs), 1), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Looks(Story(plantPrefs), "roomSaveData").count("Plant"), 1u);
    EXPECT_EQ(Wallet(plantPrefs, "Coin"), 1000 - 120 + 10);

    // While the hairstyle's closing clip plays the Tasks button opens nothing and nothing is paid.
    EXPECT_NE(run.log.find("MetaTaskButton: a task is still under way"), std::string::npos);
    EXPECT_FALSE(Shows(ReadJson(data / "story-late-hair-closing.json"), "TaskView/Panel"));
    const Value closing = ReadJson(data / "story-late-hair-closing-prefs.json");
    EXPECT_EQ(Wallet(closing, "Coin"), 890 - 130);
    EXPECT_EQ(Looks(Story(closing), "characterSaveData").count("HeadRed"), 1u);

    // The dress taken, the popup offers the reveal; each task was paid once.
    EXPECT_TRUE(Shows(ReadJson(data / "story-late-end.json"), "TaskView/Panel/RevealSlot"));
    const Value end = ReadJson(data / "story-late-end-prefs.json");
    EXPECT_EQ(TasksDone(Story(end), 1), (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Wallet(end, "Coin"), 1000 - 120 + 10 - 130 - 150);
    const std::set<std::string> worn = Looks(Story(end), "characterSaveData");
    EXPECT_EQ(worn.count("HeadRed"), 1u);
    EXPECT_EQ(worn.count("DressYellow"), 1u);
    EXPECT_EQ(worn.count("Tee"), 0u);

    KeepShots(data.Path(), {"story-late-home.png", "story-late-plant-task.png", "story-late-plant.png",
                            "story-late-hair-task.png", "story-late-salon.png", "story-late-hair-choice.png",
                            "story-late-hair-closing.png", "story-late-dress-task.png",
                            "story-late-dress-choice.png", "story-late-end.png"});
}

}  // namespace
