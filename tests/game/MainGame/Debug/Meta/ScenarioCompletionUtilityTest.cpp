/*
 * Drives the tester tool that completes scenarios up to a chosen task, using the shipped story
 * content. The fixture puts the tool beside a live story; Choose sets the two dropdowns, Complete
 * presses the button and waits, and the tests then compare the stored save, the shown scenario and
 * the overlay. Earlier scenarios are completed on the way to the chosen one, and a load follows
 * only when the result has to be shown. Separate tests check the task list file against the story
 * documents and its error messages, and a last fixture removes a pack to reach the failed load.
 */
#include "game/MainGame/Debug/Meta/ScenarioCompletionUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/content/ContentFolder.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/CommonScenarioDataSO.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioData/ScenarioEntitySO.h"
#include "game/MainGame/LumaroMeta/Scripts/Tasks/TaskDataSO.h"
#include "game/MainGame/Tutorial/TutorialManager.h"
#include "tests/game/MainGame/LumaroMeta/Scripts/Managers/StoryManagerWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Texts(const engine::Dropdown& dropdown) {
    std::vector<std::string> texts;
    for (const engine::Dropdown::OptionData& option : dropdown.options())
        texts.push_back(option.text);
    return texts;
}

std::set<int> Progress(const EntitySaveData& entity) {
    return entity.PlayerProgressHash();
}

/// The tool in a tester panel beside the live story of the shipped packs,
/// scenario 1 shown, with the tutorial records of a new player.
class ScenarioCompletionUtilityTest : public testing::ShippedStoryWorld {
protected:
    // The content folder is a parameter so that a derived fixture can run the same tool on content
    // with a pack left out.
    explicit ScenarioCompletionUtilityTest(fs::path content = ShippedContent())
        : ShippedStoryWorld(content, true) {
        // A fixed seed makes the random markers the same on every run, which keeps the check that
        // two of them differ repeatable.
        engine::Random::InitState(7);
        tutorials = &Spawn<TutorialManager>("TutorialManager");
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject& panel = engine::GameObject::Create("Panel", canvas);
        panel.AddComponent<engine::RectTransform>().SetStretch();
        tool = &ScenarioCompletionUtility::Template(panel, *canvas, {140.0f, -90.0f});
    }

    /// The story shown and the tool's inputs up.
    void AwaitReady() {
        // Two separate waits, because the tool brings up its inputs only after the story has
        // loaded. A failed ASSERT here leaves just this helper; the calling test goes on.
        ASSERT_TRUE(Await([&] { return loading->loaded; }));
        ASSERT_TRUE(Await([&] { return tool->completeButton.Get()->activeSelf(); }));
    }
    // Both arguments are dropdown positions, where 0 is the "Select ..." entry. The scenario has
    // to be set first, because changing it rebuilds the task options.
    void Choose(int scenario, int task) {
        tool->OnShowButtonClick();
        tool->scenarioDropdown.Get()->SetValue(scenario);
        tool->taskDropdown.Get()->SetValue(task);
    }
    /// Completes and waits for the run (and its load) to end.
    void Complete() {
        tool->OnCompleteButtonClicked();
        // The run can end while the scenario it asked for is still loading, so both have to be
        // over before a test looks at the result.
        ASSERT_TRUE(Await([&] { return !tool->IsRunning() && !manager->IsLoadingScenario(); }));
    }
    bool OverlayShown() const { return tool->OverlayBlockerGO.Get()->activeSelf(); }
    std::string Message() const {
        // The overlay needs its Text child even while hidden, because the failed-load test polls
        // this before the message is up.
        return tool->OverlayBlockerGO.Get()->GetComponentInChildren<engine::Text>(true)->text();
    }
    bool PanelShown() const { return tool->container.Get()->activeSelf(); }

    TutorialManager* tutorials = nullptr;
    engine::GameObject* canvas = nullptr;
    ScenarioCompletionUtility* tool = nullptr;
};

TEST_F(ScenarioCompletionUtilityTest, TheInputsWaitForTheStoryThenListTheScenariosAndTheirTasks) {
    // One frame is too short for the story to load, so the inputs must still be hidden.
    RunFrames(1);
    EXPECT_FALSE(tool->scenarioDropdown.Get()->gameObject().activeSelf());
    EXPECT_FALSE(tool->completeButton.Get()->activeSelf());
    AwaitReady();
    EXPECT_TRUE(tool->taskDropdown.Get()->gameObject().activeSelf());
    engine::Dropdown& scenarios = *tool->scenarioDropdown.Get();
    engine::Dropdown& tasks = *tool->taskDropdown.Get();
    EXPECT_EQ(Texts(scenarios), (std::vector<std::string>{"Select Scenario", "Scenario 1", "Scenario 2"}));
    EXPECT_EQ(Texts(tasks), std::vector<std::string>{"Select Task"});
    scenarios.SetValue(2);
    // The "Select Task" entry plus nine tasks. Labels count from 1 while task indices count from
    // 0, so "9 - ..." is the task with index 8.
    ASSERT_EQ(Texts(tasks).size(), 10u);
    EXPECT_EQ(Texts(tasks)[0], "Select Task");
    EXPECT_EQ(Texts(tasks)[1], "1 - Sweep up the leaves");
    EXPECT_EQ(Texts(tasks)[9], "9 - On to the next episode");
    // Position 0 is no scenario and 3 is one past the last; both leave only the prompt instead of
    // reading outside the list.
    for (int outside : {0, 3}) {
        SCOPED_TRACE(outside);
        tool->GenerateTaskOptions(outside);
        EXPECT_EQ(Texts(tasks), std::vector<std::string>{"Select Task"});
    }
}

TEST_F(ScenarioCompletionUtilityTest, ALaterScenarioCompletesTheEarlierOnesAndShowsItUpToTheTaskEntry) {
    AwaitReady();
    // Scenario 2 with its first task entry, so scenario 1 has to be completed on the way.
    Choose(2, 1);
    tool->OnCompleteButtonClicked();
    EXPECT_TRUE(OverlayShown());  // up while the run works
    ASSERT_TRUE(Await([&] { return !tool->IsRunning() && !manager->IsLoadingScenario(); }));

    PlayerData stored = StoredSave();
    ScenarioSaveData& first = stored.GetScenarioSaveData(1);
    EXPECT_TRUE(first.IsCompleted);
    // Room and character tasks share one run of indices: here the room holds 0 to 3 and the
    // character 4 to 7, so together they cover the completed scenario.
    EXPECT_EQ(Progress(first.characterSaveData), (std::set<int>{4, 5, 6, 7}));
    EXPECT_EQ(Progress(first.roomSaveData), (std::set<int>{0, 1, 2, 3}));
    ScenarioSaveData& second = stored.GetScenarioSaveData(2);
    EXPECT_TRUE(second.IsUnlocked);
    EXPECT_FALSE(second.IsCompleted);
    EXPECT_EQ(stored.UnlockedScenarioIndex(), 2);
    EXPECT_EQ(Progress(second.roomSaveData), (std::set<int>{0, 1}));  // entry 1 reaches index 1
    // Scenario 2's character tasks start at index 4, beyond what entry 1 reaches.
    EXPECT_EQ(Progress(second.characterSaveData), std::set<int>{});
    // The run also finishes the introduction tutorial, which a new player's records hold as not
    // complete.
    EXPECT_EQ(tutorials->GetTutorialState(TutorialType::MetaIntroduction), TutorialState::Completed);

    // Scenario 1 is not shown again, so its fresh markers stay; scenario 2 was loaded and rebuilt.
    const std::regex marker(R"(#\$\)%_@([0-9]+))");
    std::smatch found;
    const std::string character = first.characterSaveData.associatedTasksIdHash;
    const std::string room = first.roomSaveData.associatedTasksIdHash;
    for (const std::string& text : {character, room}) {
        SCOPED_TRACE(text);
        // The whole text has to match, not just a part of it; the captured digits are then held to
        // the range from 1 up to, but not including, kMarkerLimit.
        ASSERT_TRUE(std::regex_match(text, found, marker));
        const long n = std::stol(found[1]);
        EXPECT_GE(n, 1);
        EXPECT_LT(n, ScenarioCompletionUtility::kMarkerLimit);
    }
    // Each entity gets a marker of its own instead of sharing one per scenario.
    EXPECT_NE(character, room);
    // Loading replaced the marker with the version hash of the task list that the room was built
    // from.
    EXPECT_EQ(second.roomSaveData.associatedTasksIdHash,
              player->loadedRoomScenarioEntity->TasksDataSO()->versionHashId);

    EXPECT_EQ(manager->PresentlyLoadedIndex(), 2);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(PanelShown());
    // The choice is dropped after a run, so the next press cannot repeat it by accident.
    EXPECT_EQ(tool->scenarioIndexInput, ScenarioCompletionUtility::DEFAULT_FALLBACK);
}

TEST_F(ScenarioCompletionUtilityTest, AChoiceOutsideTheCatalogIsRefusedAndChangesNothing) {
    AwaitReady();
    catalog->scenarios.erase(2);  // the content lists a scenario the catalog no longer has
    for (int scenario : {0, 2}) {
        SCOPED_TRACE(scenario);
        // The raw stored text is compared, so any write that alters the save shows, whichever
        // field it touches.
        const std::string before = engine::Prefs::GetString("CharacterSaveKey");
        // The missing scenario is paired with a real task position, 3, so the reset of the task
        // dropdown below has something to undo.
        Choose(scenario, scenario == 0 ? 0 : 3);
        tool->OnCompleteButtonClicked();
        EXPECT_TRUE(OverlayShown());
        EXPECT_EQ(Message(), "Scenario is yet to be developed");
        EXPECT_EQ(tool->scenarioDropdown.Get()->value(), 0);
        EXPECT_EQ(Texts(*tool->taskDropdown.Get()), std::vector<std::string>{"Select Task"});
        EXPECT_EQ(tool->taskDropdown.Get()->value(), 0);
        EXPECT_EQ(tool->scenarioIndexInput, ScenarioCompletionUtility::DEFAULT_FALLBACK);
        EXPECT_EQ(tool->taskIndexInput, ScenarioCompletionUtility::DEFAULT_FALLBACK);
        // The message stays for about three seconds: still up at 2.9, gone at 3.1.
        Advance(2.9);
        EXPECT_TRUE(OverlayShown());
        Advance(0.2);
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(engine::Prefs::GetString("CharacterSaveKey"), before);
        EXPECT_EQ(tutorials->GetTutorialState(TutorialType::MetaIntroduction), TutorialState::NotComplete);
        tool->OnShowButtonClick();
    }
}

TEST_F(ScenarioCompletionUtilityTest, ACompletedScenarioIsLeftAsItWasAndTheChainGoesPastIt) {
    AwaitReady();
    ScenarioSaveData& first = save->GetScenarioData(1);
    first.IsCompleted = true;
    // Progress and marker are given values that completing the scenario would overwrite, so any
    // touch shows in the comparison.
    first.roomSaveData.UpdatePlayerProgress(2);
    first.roomSaveData.associatedTasksIdHash = "kept";
    save->SaveData();
    // Read back from the store, so both sides of the later comparison have been through saving and
    // loading.
    const ScenarioSaveData kept = StoredSave().GetScenarioSaveData(1);

    Choose(2, 0);  // "Select Task": the chosen scenario gets the tasks of index 0
    Complete();
    PlayerData stored = StoredSave();
    EXPECT_EQ(stored.GetScenarioSaveData(1), kept);
    // Position 0 still completes the task with index 0; a position n covers the indices up to and
    // including n.
    EXPECT_EQ(Progress(stored.GetScenarioSaveData(2).roomSaveData), std::set<int>{0});
    EXPECT_FALSE(stored.GetScenarioSaveData(2).IsUnlocked);  // only a played next-scenario task opens it
}

TEST_F(ScenarioCompletionUtilityTest, TheLastScenarioEndsWithoutOpeningOneTheCatalogLacks) {
    AwaitReady();
    Choose(2, 9);  // its next-scenario task, index 8, is within the entry
    Complete();
    PlayerData stored = StoredSave();
    // Reaching the next-scenario task completes the scenario, although there is no scenario 3 to
    // open.
    EXPECT_TRUE(stored.GetScenarioSaveData(2).IsCompleted);
    EXPECT_EQ(Progress(stored.GetScenarioSaveData(2).characterSaveData), (std::set<int>{4, 5, 7, 8}));
    // The unlocked index stays at 2 and no save record for a third scenario is created.
    EXPECT_EQ(stored.UnlockedScenarioIndex(), 2);
    EXPECT_EQ(stored.scenariosData.size(), 2u);
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 2);
}

TEST_F(ScenarioCompletionUtilityTest, TheShownScenarioIsReloadedAndAnEarlierOneNeedsNoLoad) {
    AwaitReady();
    {
        // The capture lives in its own block, so its load message cannot be found by the second
        // capture below.
        engine::LogCapture log;
        Choose(1, 3);
        Complete();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Loading Scenario [1]"));
        EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);
        // The reload read the new progress: the room was rebuilt against its task list.
        PlayerData stored = StoredSave();
        const EntitySaveData& room = stored.GetScenarioSaveData(1).roomSaveData;
        EXPECT_EQ(Progress(room), (std::set<int>{0, 1, 2, 3}));
        EXPECT_EQ(room.associatedTasksIdHash, player->loadedRoomScenarioEntity->TasksDataSO()->versionHashId);
        // Entry 3 stops at index 3; the character tasks 4 to 7 are still open.
        EXPECT_FALSE(stored.GetScenarioSaveData(1).IsCompleted);
    }
    // Moves the story on to scenario 2, which makes scenario 1 an earlier one for the second half.
    Choose(2, 2);
    Complete();
    ASSERT_EQ(manager->PresentlyLoadedIndex(), 2);

    engine::LogCapture log;
    Choose(1, 0);
    tool->OnCompleteButtonClicked();
    // Waits for the run alone. Complete would also wait for a load to end and so hide one that
    // should not have started.
    ASSERT_TRUE(Await([&] { return !tool->IsRunning(); }));
    EXPECT_FALSE(manager->IsLoadingScenario());
    // The text stops at the bracket, so a load of any scenario would be found.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Loading Scenario ["));
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 2);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(PanelShown());
}

TEST(ScenarioCompletionUtilityDataTest, TheShippedListNamesTheShippedTasksInTaskOrder) {
    const engine::ContentFolder content(testing::ShippedStoryWorld::ShippedContent());
    const ScenarioCompletionUtilityData data =
        ScenarioCompletionUtilityData::Load(content.Open(ScenarioCompletionUtilityData::kContentFile));
    ASSERT_EQ(data.scenarioTaskData.size(), 2u);
    for (const ScenarioCompletionUtilityData::ScenarioTaskData& scenario : data.scenarioTaskData) {
        SCOPED_TRACE(scenario.scenarioIndex);
        // The source documents the packs are made from: each task's index and title.
        std::vector<std::pair<int, std::string>> authored;
        const std::string n = std::to_string(scenario.scenarioIndex);
        // A scenario's tasks are spread over three documents: character, room and common data.
        for (const std::string& name : {"char" + n, "room" + n, "scenario" + n + "_common_data"}) {
            const engine::json::Value document = content.Open("Story/scenario" + n + "_world/" + name).Json();
            // The common document keeps its list under another key than the two entity documents.
            const engine::json::Value& list = document.contains("tasksDataSO")
                                                  ? document["tasksDataSO"]
                                                  : document["commonScenarioTasksDataSO"];
            for (const engine::json::Value& task : list["tasks"])
                authored.emplace_back(task["taskLevel"]["taskIndex"].get<int>(),
                                      task["taskTitle"].get<std::string>());
        }
        // Pairs sort by index first, which merges the three lists into task order. The shipped
        // list holds titles without indices, so a title's position is all that ties it to its
        // task.
        std::sort(authored.begin(), authored.end());
        std::vector<std::string> titles;
        for (const auto& [index, title] : authored)
            titles.push_back(title);
        EXPECT_EQ(scenario.tasks, titles);
    }
}

TEST(ScenarioCompletionUtilityDataTest, ABadListNamesItsField) {
    // Each row breaks one rule and names the field the error must point at. Scenario indices start
    // at 1 and go up without a gap, so a lone 2 fails at entry 0 and a 3 after a 1 fails at entry
    // 1. Neither list may be empty, nor may a title. Positions in the field path count from 0.
    struct Case {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"scenarioTaskData": []})", "scenarioTaskData"},
        {R"({"scenarioTaskData": [{"scenarioIndex": 2, "tasks": ["a"]}]})",
         "scenarioTaskData[0].scenarioIndex"},
        {R"({"scenarioTaskData": [{"scenarioIndex": 1, "tasks": ["a"]}, {"scenarioIndex": 3, "tasks": ["b"]}]})",
         "scenarioTaskData[1].scenarioIndex"},
        {R"({"scenarioTaskData": [{"scenarioIndex": 1, "tasks": []}]})", "scenarioTaskData[0].tasks"},
        {R"({"scenarioTaskData": [{"scenarioIndex": 1, "tasks": ["a", ""]}]})",
         "scenarioTaskData[0].tasks[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ScenarioCompletionUtilityData::Load(engine::ContentFile::FromText("Debug/Story", c.json));
            // Reached only when Load accepted the bad list.
            ADD_FAILURE() << "no content error";
        } catch (const engine::ContentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

/// Scenario 2's packs left out: its task lists cannot load.
class ScenarioDataMissingTest : public ScenarioCompletionUtilityTest {
protected:
    // Scenario 1's pack stays, so the story still comes up and only the chosen scenario fails to
    // load.
    ScenarioDataMissingTest() : ScenarioCompletionUtilityTest(ContentWithout({"scenario2_world.pack"})) {}
};

TEST_F(ScenarioDataMissingTest, AFailedLoadEndsTheRunKeepingEarlierScenariosAndLetsGoOfTheScreen) {
    AwaitReady();
    engine::LogCapture log;
    Choose(2, 1);
    tool->OnCompleteButtonClicked();
    // Waits for the message and not for the end of the run, because the run goes on while the
    // message is shown.
    ASSERT_TRUE(Await([&] { return Message() == "Scenario data could not be loaded"; }));
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(tool->IsRunning());
    // The earlier scenario was saved before the failure and is not rolled back.
    EXPECT_TRUE(StoredSave().GetScenarioSaveData(1).IsCompleted);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "char2"));
    // Once the message's three seconds are over, the run ends and gives back the screen; a blocker
    // left up would keep the tester out.
    Advance(3.1);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(tool->IsRunning());
    // The scenario on show before the attempt stays loaded.
    EXPECT_EQ(manager->PresentlyLoadedIndex(), 1);
}

}  // namespace
}  // namespace game
