/*
 * Checks that the story stays playable when an episode pack passes its hash but cannot be read,
 * and when a kept catalog has no usable pack and the server is down. The fixture builds a content
 * folder lacking one pack, a local server that offers it and a save that needs it. The tests
 * change what the server or the cache holds, play a script, and judge by the log and the tree
 * dumps it leaves. Seeding has to be finished before the run starts, because the game reads the
 * same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/PackFile.h"
#include "engine/assets/Sha256.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/GameRun.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/StorySaves.h"
#include "tests/support/LocalPackServer.h"

// Episode packs that arrive whole (their hash checks out) but whose content
// does not read: the story never waits on them for ever.
namespace {

namespace fs = std::filesystem;
using engine::json::Value;

constexpr const char* kWorldTwo = "scenario2_world";

// The first object with the path decides. An absent path counts as not shown, so a negative check
// also passes when the object does not exist.
bool Shown(const Value& tree, const std::string& path) {
    for (const Value& object : tree.at("objects"))
        if (object.at("path") == path) return object.value("active", false);
    return false;
}

// Gives an empty string both for a missing object and for one without text.
std::string TextOf(const Value& tree, const std::string& path) {
    for (const Value& object : tree.at("objects"))
        if (object.at("path") == path) return object.value("text", std::string());
    return {};
}

/// Episode 2's world pack with its room's document cut short: the same layout, another hash.
std::string BrokenWorldTwo(const std::string& good) {
    std::vector<engine::PackFile::Entry> entries = engine::PackFile::Read(kWorldTwo, good);
    // An entry of 1000 bytes keeps its first 500. Only this document is damaged; the pack around
    // it is written anew and stays readable as a pack.
    for (engine::PackFile::Entry& entry : entries)
        if (entry.name == "room2") entry.bytes = entry.bytes.substr(0, entry.bytes.size() / 2);
    return engine::PackFile::Write(entries);
}

/// The server's catalog: the shipped one as a newer version, episode 2's world as given.
std::string CatalogWith(int version, const std::string& worldTwo) {
    Value catalog = ReadJson(fs::path(BLOOMVALE_SOURCE_CONTENT) / "Packs" / "catalog.json");
    catalog["version"] = version;
    // Size and hash come from the very bytes that will be served, so the download passes its check
    // and the damage shows only when the content is read.
    catalog["packs"][kWorldTwo]["size"] = worldTwo.size();
    catalog["packs"][kWorldTwo]["sha256"] = engine::Sha256::Of(worldTwo);
    return catalog.dump();
}

class StoryBrokenPackScriptTest : public ::testing::Test {
protected:
    StoryBrokenPackScriptTest() {
        // The shipped content without episode 2's world: the player's episode comes from the server.
        const fs::path shipped = BLOOMVALE_SOURCE_CONTENT;
        // Packs is made as a real folder while its siblings are linked whole; that way a single
        // pack can be left out without touching the shipped content.
        fs::create_directories(content / "Packs");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Packs")
                fs::create_directory_symlink(entry.path(), content / entry.path().filename());
        // The loop puts every file of the shipped folder on the server, the catalog included, so a
        // test only has to replace what it changes.
        for (const fs::directory_entry& pack : fs::directory_iterator(shipped / "Packs")) {
            server.Put(pack.path().filename().string(), *engine::Files::ReadAll(pack.path()));
            // The stem drops the extension: "scenario2_world.pack" compares as "scenario2_world"
            // and gets no link, while "catalog.json" does.
            if (pack.path().stem() != kWorldTwo)
                fs::create_symlink(pack.path(), content / "Packs" / pack.path().filename());
        }
        good = *engine::Files::ReadAll(shipped / "Packs" / (std::string(kWorldTwo) + ".pack"));
        std::ofstream(data / "settings.json")
            << R"({"tutorials": false, "contentServer": ")" << server.Base() << R"("})";
        fs::create_directories(data / "save");
        // The store is local to the constructor, so it is closed before a run opens the same
        // database.
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
        store.SetString("CharacterSaveKey", SaveAtScenarioTwo());
    }

    // Each call works in the same data folder, so a second run starts from the save and packs the
    // first one left behind.
    ScriptRun Run(const char* script) {
        return RunScript(script, data.Path(), 5, "2024-05-01T08:00:00Z",
                         "--settings settings.json --content '" + content.Path().string() + "'");
    }

    engine::TempFolder data;
    engine::TempFolder content;
    testing_support::LocalPackServer server;
    std::string good;
};

TEST_F(StoryBrokenPackScriptTest, ABrokenEpisodeIsSaidOnceAndLeftOutUntilTheServerOffersAGoodOne) {
    // The pack and its catalog entry are built from the same string and must be replaced together;
    // a mismatch would test a failed download instead of unreadable content.
    const std::string broken = BrokenWorldTwo(good);
    server.Put(std::string(kWorldTwo) + ".pack", broken);
    server.Put("catalog.json", CatalogWith(3, broken));
    ScriptRun first = Run("story-broken-pack.jsonl");
    ASSERT_EQ(first.status, 0) << first.log;

    // One failure, logged and told; the story goes on in episode 1.
    std::size_t failures = 0;
    // Each search resumes one character after the last hit, so every occurrence is counted and a
    // repeated failure shows up as 2 or more.
    for (std::size_t at = first.log.find("Scenario 2 could not be read"); at != std::string::npos;
         at = first.log.find("Scenario 2 could not be read", at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u) << first.log;
    const Value notice = ReadJson(data / "tree-broken-pack-notice.json");
    EXPECT_TRUE(Shown(notice, "GlobalCanvas/SaveProblemView"));
    EXPECT_EQ(TextOf(notice, "GlobalCanvas/SaveProblemView/Title"), "Episode 2 cannot be opened");
    EXPECT_FALSE(Shown(notice, "GlobalCanvas/LoadingView"));
    const Value list = ReadJson(data / "tree-broken-pack-episodes.json");
    const std::string cards = "GameplayCanvas/ScenarioChoiceView/List/Content/";
    // Episode 2 keeps its card in the list, but the card offers no way in.
    EXPECT_TRUE(Shown(list, cards + "ScenarioChoiceSlot2/Unavailable"));
    EXPECT_FALSE(Shown(list, cards + "ScenarioChoiceSlot2/EnterButton"));
    EXPECT_TRUE(Shown(list, cards + "ScenarioChoiceSlot1/Completed"));

    // The server mends the pack: at the next start episode 2 loads and shows.
    server.Put(std::string(kWorldTwo) + ".pack", good);
    // Version 4 is above the 3 of the first run, so the catalog kept from then counts as older.
    server.Put("catalog.json", CatalogWith(4, good));
    ScriptRun second = Run("story-mended-pack.jsonl");
    ASSERT_EQ(second.status, 0) << second.log;
    const Value home = ReadJson(data / "tree-mended-pack-home.json");
    EXPECT_TRUE(Shown(home, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(Shown(home, "LumaroEnvironmentHandler/Room2")) << second.log;
    // The popup may be up for some other reason; only its combination with this title is ruled
    // out.
    EXPECT_FALSE(Shown(home, "GlobalCanvas/SaveProblemView") &&
                 TextOf(home, "GlobalCanvas/SaveProblemView/Title") == "Episode 2 cannot be opened");
}

TEST(StoryKeptCatalogScriptTest, AKeptCatalogWhosePackIsGoneWithTheServerDownFallsBackToTheShippedEpisode) {
    engine::TempFolder data;
    const fs::path cache = data / "save" / "packs";
    fs::create_directories(cache);
    // Kept from an earlier start: a newer catalog, and a copy of episode 1's world that no longer matches it.
    std::string worldOne =
        *engine::Files::ReadAll(fs::path(BLOOMVALE_SOURCE_CONTENT) / "Packs" / "scenario1_world.pack");
    Value catalog = ReadJson(fs::path(BLOOMVALE_SOURCE_CONTENT) / "Packs" / "catalog.json");
    catalog["version"] = 3;
    catalog["packs"]["scenario1_world"]["sha256"] = engine::Sha256::Of(worldOne + "newer");
    // "newer" adds five bytes and so does "broke" in the cached file below. The sizes therefore
    // agree, and only the hash tells that the copy is not the one the catalog names.
    catalog["packs"]["scenario1_world"]["size"] = worldOne.size() + 5;
    std::ofstream(cache / "catalog.json") << catalog.dump();
    std::ofstream(cache / "scenario1_world.pack") << worldOne << "broke";
    {
        // The inner block closes the store before the game opens the same file.
        engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
        store.SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
    }
    // A server that cannot be reached: a port nothing listens on.
    int port = 0;
    {
        // The server lives just long enough to be given a port; the number is copied out before
        // the block ends and takes the server with it.
        testing_support::LocalPackServer gone;
        port = gone.port;
    }
    std::ofstream(data / "settings.json")
        << R"({"tutorials": false, "contentServer": "http://127.0.0.1:)" << port << R"(/packs"})";
    ScriptRun run = RunScript("story-kept-catalog-offline.jsonl", data.Path(), 5, "2024-05-01T08:00:00Z",
                              "--settings settings.json");
    screen_checks::ExpectNoStandInShots(data.Path());
    ASSERT_EQ(run.status, 0) << run.log;
    // The home alone could also come from a pack fetched elsewhere; the log line proves that the
    // fallback was taken.
    EXPECT_NE(run.log.find("the shipped scenarios serve"), std::string::npos) << run.log;
    const Value home = ReadJson(data / "tree-kept-catalog-offline-home.json");
    EXPECT_TRUE(Shown(home, "GameplayCanvas/HomePanel"));
    EXPECT_TRUE(Shown(home, "LumaroEnvironmentHandler/Room1"));
}

}  // namespace
