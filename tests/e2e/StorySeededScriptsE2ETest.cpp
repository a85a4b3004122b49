#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/StorySaves.h"

namespace {

namespace fs = std::filesystem;
using engine::json::Value;

int Wallet(const Value& prefs, const std::string& id) {
    const Value wallet = Entry(prefs, "CurrencyDataManager");
    return engine::json::Parse(wallet.at("Currency").get<std::string>()).at(id).at("value").get<int>();
}

/// One object of a dumped tree by its path (the first of that path), or null.
Value Object(const Value& tree, const std::string& path) {
    for (const Value& object : tree.at("objects"))
        if (object.at("path") == path) return object;
    return Value();
}

bool Active(const Value& tree, const std::string& path) {
    const Value object = Object(tree, path);
    return object.is_object() && object.value("active", false);
}

std::string TextOf(const Value& tree, const std::string& path) {
    return Object(tree, path).value("text", std::string());
}

/// The asset ids a list of the story record's item entries names.
/// Whether an object shown in the tree (active, with a rectangle) reads the text.
bool ShowsText(const Value& tree, const std::string& text) {
    for (const Value& object : tree.at("objects"))
        if (object.contains("rect") && object.value("text", std::string()) == text) return true;
    return false;
}

std::set<std::string> Ids(const Value& entries) {
    std::set<std::string> ids;
    for (const Value& entry : entries)
        ids.insert(entry.at("iid").get<std::string>());
    return ids;
}

/// A saved game the program finds on its first start: the terms already agreed to, and the
/// given entries.
void Seed(const fs::path& folder, const std::string& key, const std::string& value) {
    fs::create_directories(folder / "save");
    engine::SqlitePreferenceStore store(folder / "save" / "prefs.sqlite3");
    store.Set(game::PrivacyPolicyManager::AcceptedKey, engine::PrefValue(1));
    store.Set(key, engine::PrefValue(value));
}

// A player who kept coins and notes from the board: the sofa's popup with its notes counter,
// and a look paid with notes from the question to the room.
TEST(StorySeededScriptTest, TheSofasPopupSellsALookForNotesAndTheRoomKeepsIt) {
    engine::TempFolder data;
    const Value wallet = {{"Currency", R"({"Coin":{"value":500},"Note":{"value":10},"XP Level":{"value":1},)"
                                       R"("XP Point":{"value":0}})"}};
    Seed(data.Path(), "CurrencyDataManager", engine::json::Dump(wallet));
    ScriptRun run = RunScript("story-choice.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    EXPECT_EQ(run.log.find("[error]"), std::string::npos) << run.log;

    EXPECT_TRUE(Active(ReadJson(data / "tree-choice-intro.json"), "GameplayCanvas/NoteIntroductionView"));
    // The popup opens on the look in place; the free look and the notes look show their locks.
    const std::string looks = "GameplayCanvas/ChoiceView/Panel/";
    const Value popup = ReadJson(data / "tree-choice-popup.json");
    ASSERT_TRUE(Active(popup, looks + "Choices/ChoiceButton0"));
    EXPECT_TRUE(Active(popup, looks + "Choices/ChoiceButton0/Glow"));
    EXPECT_FALSE(Active(popup, looks + "CancelButton"));  // a first visit
    EXPECT_TRUE(Active(popup, looks + "Choices/ChoiceButton1/Price/Free"));
    EXPECT_FALSE(Active(popup, looks + "Choices/ChoiceButton2/Price/Free"));
    EXPECT_EQ(TextOf(popup, looks + "Choices/ChoiceButton2/Price/UnlockText"), "3");
    EXPECT_EQ(TextOf(popup, looks + "NoteBar/Amount"), "10");
    // Both tasks are paid, the sofa as its popup opened; no notes are spent yet.
    const Value opened = ReadJson(data / "prefs-choice-popup.json");
    EXPECT_EQ(Wallet(opened, "Coin"), 500 - 60 - 80);
    EXPECT_EQ(Wallet(opened, "Note"), 10);

    // Only a look that costs something is called a premium item.
    EXPECT_FALSE(ShowsText(ReadJson(data / "tree-choice-free.json"), "Premium Item"));
    EXPECT_TRUE(ShowsText(ReadJson(data / "tree-choice-previewed.json"), "Premium Item"));

    EXPECT_TRUE(
        Active(ReadJson(data / "tree-choice-unlock.json"), "GameplayCanvas/ChoiceUnlockConfirmationView"));
    const Value paying = ReadJson(data / "tree-choice-paying.json");
    EXPECT_TRUE(Active(paying, "GameplayCanvas/ChoiceView"));  // open while the notes fly
    EXPECT_FALSE(Active(paying, "GameplayCanvas/ChoiceUnlockConfirmationView"));
    EXPECT_EQ(TextOf(paying, looks + "NoteBar/Amount"), "7");  // the counter follows the payment

    // Applied: the popup is gone, the notes are spent, and the save holds the look and its unlock.
    const Value applied = ReadJson(data / "tree-choice-applied.json");
    EXPECT_FALSE(Active(applied, "GameplayCanvas/ChoiceView"));
    EXPECT_TRUE(Active(applied, "GameplayCanvas/HomePanel"));
    const Value prefs = ReadJson(data / "prefs-choice-applied.json");
    EXPECT_EQ(Wallet(prefs, "Note"), 10 - 3);
    const Value room = Entry(prefs, "CharacterSaveKey").at("scenariosData").at(0).at("roomSaveData");
    EXPECT_EQ(room.at("playerTaskProgress"), Value::parse("[0, 1]"));
    EXPECT_EQ(Ids(room.at("itemUnlockData")), std::set<std::string>{"SofaGreen"}) << room.dump();
    EXPECT_EQ(Ids(room.at("itemSaveData")).count("SofaGreen"), 1u) << room.dump();
    EXPECT_EQ(Ids(room.at("itemSaveData")).count("SofaRed"), 0u) << room.dump();
}

// A player at scenario 2: the home's Episodes button opens the list, a visit shows the episode
// done, and entering brings the player's own back.
TEST(StorySeededScriptTest, TheEpisodeListVisitsTheEpisodeDoneAndEntersThePlayersOwn) {
    engine::TempFolder data;
    Seed(data.Path(), "CharacterSaveKey", SaveAtScenarioTwo());
    ScriptRun run = RunScript("story-episodes.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;

    const std::string list = "GameplayCanvas/ScenarioChoiceView";
    const std::string cards = list + "/List/Content/";
    const Value open = ReadJson(data / "tree-episodes-list.json");
    EXPECT_FALSE(Active(open, "GameplayCanvas/HomePanel"));
    EXPECT_EQ(TextOf(open, cards + "ScenarioChoiceSlot1/IndexText"), "Episode 1");
    EXPECT_EQ(TextOf(open, cards + "ScenarioChoiceSlot2/IndexText"), "Episode 2");
    EXPECT_TRUE(Active(open, cards + "ScenarioChoiceSlot1/Completed"));
    EXPECT_TRUE(Active(open, cards + "ScenarioChoiceSlot1/VisitButton"));
    EXPECT_TRUE(Active(open, cards + "ScenarioChoiceSlot2/InProgress"));
    EXPECT_FALSE(Active(open, cards + "ScenarioChoiceSlot2/VisitButton"));  // the episode shown
    EXPECT_TRUE(Active(open, cards + "ScenarioChoiceSlot"));                // more episodes soon
    EXPECT_TRUE(Active(open, "LumaroEnvironmentHandler/Room2"));
    // Over the cards, the episodes' characters, both unlocked.
    const std::string characters = list + "/Characters/Content/";
    EXPECT_EQ(TextOf(open, characters + "CharacterItem1/CharacterName"), "Mira");
    EXPECT_EQ(TextOf(open, characters + "CharacterItem2/CharacterName"), "Juno");
    EXPECT_FALSE(Active(open, characters + "CharacterItem1/Lock"));
    EXPECT_FALSE(Active(open, characters + "CharacterItem2/Lock"));

    // The back key and entering the episode shown leave the list open.
    EXPECT_TRUE(Active(ReadJson(data / "tree-episodes-still-open.json"), list));

    const Value visit = ReadJson(data / "tree-episodes-visit.json");
    EXPECT_FALSE(Active(visit, list));
    EXPECT_TRUE(Active(visit, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(Active(visit, "LumaroEnvironmentHandler/Room1"));
    EXPECT_FALSE(Active(visit, "LumaroEnvironmentHandler/Room2"));
    EXPECT_FALSE(Active(ReadJson(data / "tree-episodes-list-visiting.json"),
                        cards + "ScenarioChoiceSlot1/VisitButton"));

    const Value back = ReadJson(data / "tree-episodes-back-home.json");
    EXPECT_FALSE(Active(back, list));
    EXPECT_TRUE(Active(back, "LumaroEnvironmentHandler/Room2"));
    EXPECT_FALSE(Active(back, "LumaroEnvironmentHandler/Room1"));
}

}  // namespace
