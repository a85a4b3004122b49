/*
 * Plays story scripts from seeded saves and checks that a failed unlock, a skipped opening, a
 * cancelled look or a damaged save still leads back to a working home. Each run gets a temporary
 * folder, and the script leaves tree and preference dumps there for the checks. Small helpers find
 * objects by path in a tree dump, or pull task progress and looks out of the story save. Seeding
 * must be complete, with its store closed, before the script runs on the same database.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/StorySaves.h"

// The story's ways out: whatever the player does inside a popup of the story,
// the home comes back and the story goes on.
namespace {

namespace fs = std::filesystem;
using engine::json::Value;

// Returns a copy of the first object with the path, or a null value when there is none.
Value Object(const Value& tree, const std::string& path) {
    for (const Value& object : tree.at("objects"))
        if (object.at("path") == path) return object;
    return Value();
}

bool Shown(const Value& tree, const std::string& path) {
    const Value object = Object(tree, path);
    // The type is tested first because a missing path gives a null value, which has no members to
    // ask for.
    return object.is_object() && object.value("active", false);
}

std::string TextOf(const Value& tree, const std::string& path) {
    return Object(tree, path).value("text", std::string());
}

/// A story save of scenario 1 with these room tasks done, kept by an older task list (the game
/// rebuilds the room's looks from them), the notes already introduced and no notes in the wallet.
void SeedRoomDone(const fs::path& folder, const std::vector<int>& roomDone) {
    // Only the room's tasks are filled in; the character's own list of done tasks stays empty.
    Value story = {{"scenariosData", Value::array({SeededScenario({}, roomDone, false)})},
                   {"unlockedScenarioIndex", 1},
                   {"playerName", "Robin"}};
    SeedStorySave(folder, story, 500);
    // Opened after the story is seeded, so the flag is added to the same database.
    engine::SqlitePreferenceStore store(folder / "save" / "prefs.sqlite3");
    store.SetInt("NoteIntroductionViewShown", 1);
}

std::vector<int> RoomProgress(const Value& prefs) {
    // at() throws on a missing key, so a save without this part fails the test instead of passing
    // for an empty list. Only the first scenario is read.
    return Entry(prefs, "CharacterSaveKey")
        .at("scenariosData")
        .at(0)
        .at("roomSaveData")
        .at("playerTaskProgress")
        .get<std::vector<int>>();
}

TEST(StoryDeadEndsScriptTest, ASecondApplyAfterAFailedUnlockStillClosesTheTask) {
    engine::TempFolder data;
    SeedRoomDone(data.Path(), {0, 1});
    ScriptRun run = RunScript("story-apply-twice.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    // The first apply has to fail for the second to mean anything, so the log must show it.
    EXPECT_NE(run.log.find("Unlock Failed"), std::string::npos) << run.log;

    const Value home = ReadJson(data / "tree-apply-twice-home.json");
    EXPECT_FALSE(Shown(home, "GameplayCanvas/ChoiceView"));
    EXPECT_TRUE(Shown(home, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(Shown(home, "TopBarCanvas/TopBar"));
    const Value prefs = ReadJson(data / "prefs-apply-twice-home.json");
    // The save began with {0, 1}. Exactly one 2 is added, so the two applies closed the task once,
    // neither leaving it open nor recording it twice.
    EXPECT_EQ(RoomProgress(prefs), (std::vector<int>{0, 1, 2}));
    // The task is over: Tasks offers the next one.
    const Value next = ReadJson(data / "tree-apply-twice-next-task.json");
    EXPECT_TRUE(Shown(next, "GameplayCanvas/TaskView"));
    EXPECT_EQ(TextOf(next, "GameplayCanvas/TaskView/Panel/TaskViewSlot/TaskTitle"),
              "Add a plant and a picture");
}

// A new player who skips the opening card is asked for a name all the same, and the first
// task waits for it before it goes on.
TEST(StoryDeadEndsScriptTest, ASkippedOpeningStillAsksForTheNameBeforeTheTaskGoesOn) {
    // Nothing is seeded: the empty folder is what makes the player new.
    engine::TempFolder data;
    ScriptRun run = RunScript("story-name-skipped.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;

    const Value asked = ReadJson(data / "tree-name-skipped-asked.json");
    EXPECT_TRUE(Shown(asked, "GameplayCanvas/PlayerNameInputView"));
    // Without a close button the popup cannot be dismissed, so giving a name is the way on.
    EXPECT_FALSE(Shown(asked, "GameplayCanvas/PlayerNameInputView/Panel/CloseButton"));
    EXPECT_FALSE(Shown(asked, "GameplayCanvas/DialogueView"));  // nor the closing scene, before the name

    const Value on = ReadJson(data / "tree-name-skipped-goes-on.json");
    EXPECT_FALSE(Shown(on, "GameplayCanvas/PlayerNameInputView"));
    EXPECT_TRUE(Shown(on, "GameplayCanvas/DialogueView/DialogueNarrativePanel"));  // the task's closing scene
    EXPECT_FALSE(
        Shown(on, "GameplayCanvas/DialogueView/DialogueChatPanel"));  // nothing left of the card's tree
    EXPECT_EQ(Entry(ReadJson(data / "prefs-name-skipped.json"), "CharacterSaveKey").at("playerName"),
              "Robin");
}

std::set<std::string> Looks(const Value& prefs) {
    // A set, so the order of the looks in the save does not matter and a repeated id counts once.
    std::set<std::string> ids;
    const Value story = Entry(prefs, "CharacterSaveKey");
    for (const Value& entry : story.at("scenariosData").at(0).at("roomSaveData").at("itemSaveData"))
        ids.insert(entry.at("iid").get<std::string>());
    return ids;
}

TEST(StoryDeadEndsScriptTest, EveryWayOutOfAReopenedLookBringsTheHomeBack) {
    engine::TempFolder data;
    SeedRoomDone(data.Path(), {0, 1, 2});
    // One script goes through all the ways out in a row and dumps the tree after each, so a later
    // dump also depends on the earlier exits having worked.
    ScriptRun run = RunScript("story-edit-cancel.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;

    // A closed question, then Cancel: the home and the top bar are back, and a hold opens edit mode.
    const Value cancelled = ReadJson(data / "tree-edit-cancel-home.json");
    EXPECT_FALSE(Shown(cancelled, "GameplayCanvas/ChoiceView"));
    EXPECT_TRUE(Shown(cancelled, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(Shown(cancelled, "TopBarCanvas/TopBar"));
    EXPECT_TRUE(
        Shown(ReadJson(data / "tree-edit-cancel-again.json"), "GameplayCanvas/EditButtonsControllerView"));
    // The back key closes only the question; a free look applied afterwards still ends the visit.
    const Value backKey = ReadJson(data / "tree-edit-cancel-back-key.json");
    // Both halves matter: the look choice must stay open while the question on top of it is gone.
    EXPECT_TRUE(Shown(backKey, "GameplayCanvas/ChoiceView"));
    EXPECT_FALSE(Shown(backKey, "GameplayCanvas/ChoiceUnlockConfirmationView"));
    const Value applied = ReadJson(data / "tree-edit-cancel-applied.json");
    EXPECT_FALSE(Shown(applied, "GameplayCanvas/ChoiceView"));
    EXPECT_TRUE(Shown(applied, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(Shown(applied, "TopBarCanvas/TopBar"));
    const Value prefs = ReadJson(data / "prefs-edit-cancel-applied.json");
    const std::set<std::string> looks = Looks(prefs);
    // The save must agree with the screen: the cream wall is recorded as a look and the rose one
    // is not.
    EXPECT_EQ(looks.count("WallCream"), 1u) << Entry(prefs, "CharacterSaveKey").dump();
    EXPECT_EQ(looks.count("WallRose"), 0u);
}

// Scenario 1 with the sofa and the walls done, the walls painted rose, by Café Bob.
std::string PlayedStory() {
    // The name holds a non-ASCII letter, so the cases that keep it also show that such text
    // survives the repair.
    Value story = {{"scenariosData", Value::array({SeededScenario({}, {0, 1, 2}, false)})},
                   {"unlockedScenarioIndex", 1},
                   {"playerName", "Café Bob"}};
    // A reference into the story, so the edits below land in the value that is dumped at the end.
    Value& room = story["scenariosData"][0]["roomSaveData"];
    room["itemSaveData"] =
        Value::parse(R"([{"uid":"sofa_red","iid":"SofaRed"},{"uid":"wall_rose","iid":"WallRose"}])");
    room["itemUnlockData"] = Value::parse(R"([{"uid":"wall_rose","iid":"WallRose"}])");
    // Only the room's hash is replaced. The character part keeps "seeded", which the null
    // character case needs in order to find its text.
    room["associatedTasksIdHash"] = "cf36f9729de2af9c";
    return engine::json::Dump(story);
}

// Takes the text by value, so the caller's copy stays whole for the next case, and changes the
// first match only. A miss returns a sentence instead of a save; the damage would then not be kept
// under the part's key, so the case fails rather than passing unharmed.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    return at == std::string::npos ? "the case's text was not found: " + from
                                   : text.replace(at, from.size(), to);
}

TEST(StoryDeadEndsScriptTest, ADamagedStorySaveIsKeptAsideToldOnceAndTheStoryGoesOnFromWhatItStillSays) {
    const std::string played = PlayedStory();
    // The more of the text can be read, the more is expected back. Empty and "null" leave nothing,
    // so tasks are gone and the name is "player". The cut ends inside the second look: tasks and
    // SofaRed stand before it and survive, but playerName is written after the scenarios and is
    // lost. A single null part costs only that part, so the name stays.
    struct Case {
        const char* what;
        std::string stored;
        // The preference key that receives the damaged piece: the save's own key when the whole
        // text is bad, or the path down to the one bad part.
        const char* keptAs;
        std::vector<int> roomTasks;
        // A lower bound, since looks rebuilt from the done tasks may add to those that were read.
        std::set<std::string> roomLooks;  // at least these
        const char* name;
    } cases[] = {
        {"empty", "", "CharacterSaveKey.damaged", {}, {}, "player"},
        {"null", "null", "CharacterSaveKey.damaged", {}, {}, "player"},
        {"a null look list",
         Replaced(played, R"([{"uid":"sofa_red","iid":"SofaRed"},{"uid":"wall_rose","iid":"WallRose"}])",
                  "null"),
         "CharacterSaveKey.scenariosData.0.roomSaveData.itemSaveData.damaged",
         {0, 1, 2},
         {"SofaRed"},
         "Café Bob"},
        {"a text cut in the room's looks",
         played.substr(0, played.find("WallRose")),
         "CharacterSaveKey.damaged",
         {0, 1, 2},
         {"SofaRed"},
         "player"},
        {"a null character record",
         Replaced(
             played,
             R"("characterSaveData":{"playerTaskProgress":[],"itemSaveData":[],"itemUnlockData":[],"associatedTasksIdHash":"seeded"})",
             R"("characterSaveData":null)"),
         "CharacterSaveKey.scenariosData.0.characterSaveData.damaged",
         {0, 1, 2},
         {"SofaRed", "WallRose"},
         "Café Bob"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each case, so nothing kept aside by one can be found by the next.
        engine::TempFolder data;
        // Seeds a whole save first for everything around the story; the block below then
        // overwrites the story text alone.
        SeedRoomDone(data.Path(), {});
        {
            engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
            store.SetString("CharacterSaveKey", c.stored);
        }
        ScriptRun run = RunScript("story-save-parts.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
        screen_checks::ExpectNoStandInShots(data.Path());
        ASSERT_EQ(run.status, 0) << run.log;
        EXPECT_NE(run.log.find("kept aside as '" + std::string(c.keptAs) + "'"), std::string::npos)
            << run.log;

        const Value notice = ReadJson(data / "tree-story-save-parts-notice.json");
        EXPECT_TRUE(Shown(notice, "GlobalCanvas/SaveProblemView"));
        EXPECT_EQ(TextOf(notice, "GlobalCanvas/SaveProblemView/Title"), "Story save damaged");
        EXPECT_TRUE(Shown(ReadJson(data / "tree-story-save-parts-home.json"), "GameplayCanvas/HomePanel"));
        const Value prefs = ReadJson(data / "prefs-story-save-parts.json");
        // at() demands that the key exists even when the text kept is empty. Beyond that, only
        // emptiness is compared: an empty save is kept as empty, and any other case must have kept
        // something.
        EXPECT_EQ(prefs.at(c.keptAs).get<std::string>().empty(), c.stored.empty());
        EXPECT_EQ(RoomProgress(prefs), c.roomTasks);
        const std::set<std::string> looks = Looks(prefs);
        for (const std::string& look : c.roomLooks)
            EXPECT_EQ(looks.count(look), 1u) << look;
        EXPECT_EQ(Entry(prefs, "CharacterSaveKey").at("playerName"), c.name);

        // Told once: the next start finds the mended save and says nothing.
        ScriptRun again = RunScript("story-save-parts-again.jsonl", data.Path(), 5, "2024-05-01T09:00:00Z");
        screen_checks::ExpectNoStandInShots(data.Path());
        ASSERT_EQ(again.status, 0) << again.log;
        const Value next = ReadJson(data / "tree-story-save-parts-again.json");
        EXPECT_FALSE(Shown(next, "GlobalCanvas/SaveProblemView"));
        EXPECT_TRUE(Shown(next, "GameplayCanvas/HomePanel"));
        // The progress must also survive the second start, not just the repair itself.
        EXPECT_EQ(RoomProgress(ReadJson(data / "prefs-story-save-parts-again.json")), c.roomTasks);
    }
}

}  // namespace
