/*
 * Walks through the story's screens and checks which objects are active after each step: the task
 * popup, edit mode, the episode list and the popup that offers looks. The script test runs the
 * program to its end first and then reads the trees it dumped, so its checks look at stored
 * moments. The two fixture tests drive a live game instead, tapping by path and letting game time
 * pass before they look again, since screens open and close over time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "game/MainGame/LumaroMeta/Scripts/ChoiceView.h"
#include "game/MainGame/LumaroMeta/Scripts/ScenarioChoice/ScenarioChoiceView.h"
#include "game/MainGame/Reward/Managers/DataManagers/DataManager.h"
#include "game/MainGame/UIManagement/GameplayUIManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"

namespace {

namespace fs = std::filesystem;

/// The paths of the active objects in a tree the script dumped.
std::set<std::string> ActivePaths(const fs::path& file) {
    std::ifstream in(file);
    const engine::json::Value tree = engine::json::Value::parse(in);
    std::set<std::string> paths;
    // An object without an active flag counts as inactive, and objects sharing a path fold into
    // one entry, so count gives 0 or 1 and says nothing about how many there were.
    for (const engine::json::Value& object : tree["objects"])
        if (object.value("active", false)) paths.insert(object["path"].get<std::string>());
    return paths;
}

TEST(StoryScreensScriptTest, AHoldOnTheStoryOpensEditModeWhichOnlyItsDoneButtonLeaves) {
    engine::TempFolder data;
    ScriptRun run = RunScript("story-screens.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    const std::string strip = "GameplayCanvas/EditButtonsControllerView";
    const std::string home = "GameplayCanvas/HomePanel";

    const std::set<std::string> task = ActivePaths(data.Path() / "tree-task-popup.json");
    EXPECT_EQ(task.count("GameplayCanvas/TaskView"), 1u);
    const std::set<std::string> closed = ActivePaths(data.Path() / "tree-task-closed.json");
    EXPECT_EQ(closed.count("GameplayCanvas/TaskView"), 0u);
    // The popup's absence alone would also hold for a tree in which no screen was up, so the home
    // is checked too.
    EXPECT_EQ(closed.count(home), 1u);

    const std::set<std::string> early = ActivePaths(data.Path() / "tree-early-release.json");
    EXPECT_EQ(early.count(strip), 0u);
    EXPECT_EQ(early.count(home + "/StoryTouchSurface/HoldRing"), 0u);

    const std::set<std::string> edit = ActivePaths(data.Path() / "tree-edit-mode.json");
    EXPECT_EQ(edit.count(strip), 1u);  // still there after the back key
    EXPECT_EQ(edit.count(home), 0u);

    const std::set<std::string> back = ActivePaths(data.Path() / "tree-home.json");
    EXPECT_EQ(back.count(strip), 0u);
    EXPECT_EQ(back.count(home), 1u);
    for (const char* shot :
         {"story-home.png", "story-task-popup.png", "story-edit-mode.png", "story-home-again.png"}) {
        SCOPED_TRACE(shot);
        // The existence check must stop the test here, because file_size throws for a missing
        // file.
        ASSERT_TRUE(fs::exists(data.Path() / shot));
        EXPECT_GT(fs::file_size(data.Path() / shot), 1000u);
    }
}

class StoryScreensE2ETest : public GameRun {};

TEST_F(StoryScreensE2ETest, TheEpisodeListHasOneCardPerShippedEpisodeBeforeTheComingSoonCard) {
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel"); }));
    harness->RunGameSeconds(1.0);
    game::ScenarioChoiceView* list = game::GameplayUIManager::GetView<game::ScenarioChoiceView>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->slotList.size(), 3u);  // the two shipped episodes, then the template card
    list->ShowView();
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Active("GameplayCanvas/HomePanel"));
    // The references are taken once the size is known to be 3, so indices 0 and 1 are valid; index
    // 2 is the template card and is not checked.
    game::ScenarioChoiceSlot& first = *list->slotList[0].Get();
    game::ScenarioChoiceSlot& second = *list->slotList[1].Get();
    EXPECT_EQ(first.slotIndexText.Get()->text(), "Episode 1");
    EXPECT_EQ(second.slotIndexText.Get()->text(), "Episode 2");
    EXPECT_TRUE(first.activeEnterButton.Get()->gameObject().activeInHierarchy());
    EXPECT_FALSE(first.VisitButton.Get()->gameObject().activeInHierarchy());  // the episode shown now
    EXPECT_TRUE(second.lockObject.Get()->activeInHierarchy());
    EXPECT_FALSE(second.DownloadButton.Get()->gameObject().activeInHierarchy());  // episode 1 not done

    TapPath("GameplayCanvas/ScenarioChoiceView/HomeButton");
    harness->RunGameSeconds(1.0);
    EXPECT_FALSE(Active("GameplayCanvas/ScenarioChoiceView"));
    EXPECT_TRUE(Active("GameplayCanvas/HomePanel"));
}

TEST_F(StoryScreensE2ETest, APaidChoiceTaskOpensItsChoicePopupWhereATappedLookIsApplied) {
    ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/HomePanel"); }));
    harness->RunGameSeconds(1.0);
    // Two tasks are bought below. The seeded version of this walk counts 60 and 80 coins for them,
    // so 500 covers both and leaves 360.
    game::DataManager::Instance()->AddRewardValue("Coin", 500, true);  // coins a few orders would earn
    // The passes differ in what follows the Go button: the first opens a dialogue, which is played
    // to its end before the home is tapped again, and the second leads to the note introduction
    // checked after the loop.
    for (int paid = 0; paid < 2; ++paid) {
        TapPath("GameplayCanvas/HomePanel/TaskButton");
        harness->RunGameSeconds(2.0);
        TapPath("GameplayCanvas/TaskView/Panel/TaskViewSlot/GoButton");
        if (paid == 0) {
            ASSERT_TRUE(RunUntil([&] { return Active("GameplayCanvas/DialogueView"); }, 8.0));
            ASSERT_TRUE(PlayFirstTaskDialogues(*harness));
        } else {
            harness->RunGameSeconds(3.0);
        }
    }
    // Before the first task that offers a note-paid look: the notes are introduced once.
    ASSERT_TRUE(Active("GameplayCanvas/NoteIntroductionView"));
    TapPath("GameplayCanvas/NoteIntroductionView/Panel/CloseButton");
    harness->RunGameSeconds(3.0);
    ASSERT_TRUE(Active("GameplayCanvas/ChoiceView"));  // the sofa's looks
    harness->Screenshot(std::filesystem::temp_directory_path() / "story-choice-popup.png");
    game::ChoiceView* choices = game::GameplayUIManager::GetView<game::ChoiceView>();
    ASSERT_GE(choices->choiceButtonHandler.Get()->choiceButtons.size(), 2u);
    EXPECT_FALSE(Active("GameplayCanvas/ChoiceView/Panel/CancelButton"));  // a first visit
    // Index 1 is the look the seeded popup test finds marked free, so this run needs no notes
    // added beforehand.
    choices->choiceButtonHandler.Get()->choiceButtons[1].Get()->OnButtonClick();
    harness->RunGameSeconds(0.5);
    TapPath("GameplayCanvas/ChoiceView/Panel/ApplyButton");
    harness->RunGameSeconds(1.0);
    // The look is locked: asked first, then paid and applied.
    ASSERT_TRUE(Active("GameplayCanvas/ChoiceUnlockConfirmationView"));
    harness->Screenshot(std::filesystem::temp_directory_path() / "story-choice-unlock.png");
    TapPath("GameplayCanvas/ChoiceUnlockConfirmationView/Panel/ConfirmButton");
    // Both popups must be gone at the end. In the seeded run the choice popup is still open while
    // the notes fly, so the wait has to outlast that step.
    harness->RunGameSeconds(5.0);
    EXPECT_FALSE(Active("GameplayCanvas/ChoiceView"));
    EXPECT_FALSE(Active("GameplayCanvas/ChoiceUnlockConfirmationView"));
}

}  // namespace
