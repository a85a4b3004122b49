#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/PackCatalog.h"
#include "engine/assets/Sha256.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/files/TempFolder.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/runner/Harness.h"
#include "game/MainGame/AssetManagement/ScenarioDownloader.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/LumaroMeta/Scripts/Loaders/ScenarioLoader.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/LumaroManager.h"
#include "game/MainGame/LumaroMeta/Scripts/Managers/ScenarioCatalogHandler.h"
#include "game/MainGame/LumaroMeta/Scripts/Save/PlayerData.h"
#include "game/MainGame/Managers/SceneManager.h"
#include "game/MainGame/Managers/StartupScene.h"
#include "game/MainGame/PrivacyPolicy/PrivacyPolicyManager.h"
#include "tests/e2e/ScreenChecks.h"
#include "tests/e2e/StorySaves.h"
#include "tests/support/LocalPackServer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kScenarioTwoPack = "scenario2_world.pack";
constexpr int kFailedRequests = 5;  // the script's server: enough failures to outlast the way to the board
constexpr int kNetworkWaitFailures = 4;  // enough to hold the start past the popup's grace

/// A copy of the shipped content (its entries linked) whose own packs lack
/// scenario 2's world, or the packs named; the server is given every pack.
fs::path ContentWithoutScenarioTwo(const fs::path& root, testing_support::LocalPackServer& server,
                                   const std::vector<std::string>& leftOut = {kScenarioTwoPack}) {
    const fs::path shipped = BLOOMVALE_SOURCE_CONTENT;
    fs::create_directories(root / "Packs");
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Packs")
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
    for (const fs::directory_entry& pack : fs::directory_iterator(shipped / "Packs")) {
        server.Put(pack.path().filename().string(), *engine::Files::ReadAll(pack.path()));
        if (std::find(leftOut.begin(), leftOut.end(), pack.path().filename().string()) == leftOut.end())
            fs::create_symlink(pack.path(), root / "Packs" / pack.path().filename());
    }
    return root;
}

/// Whether a tree dump lists the object at path as active.
bool ActiveInTree(const fs::path& file, const std::string& path) {
    const engine::json::Value tree = engine::json::Parse(engine::Files::ReadAll(file).value_or("{}"));
    if (!tree.contains("objects")) return false;
    for (const engine::json::Value& item : tree["objects"])
        if (item["path"] == path) return item["active"].get<bool>();
    return false;
}

/// The game started on a copy of the content whose own packs lack scenario
/// 2's world, with the settings naming a pack server on loopback that offers
/// every pack, and a story save at scenario 2.
class StoryDownloadE2ETest : public ::testing::Test {
protected:
    StoryDownloadE2ETest() {
        ContentWithoutScenarioTwo(content.Path(), server);
        packBytes = *engine::Files::ReadAll(fs::path(BLOOMVALE_SOURCE_CONTENT) / "Packs" / kScenarioTwoPack);
        // The first transfer of the pack breaks off halfway.
        server.CutNext(kScenarioTwoPack, packBytes.size() / 2);

        game::GameSettings settings;
        settings.tutorials = false;
        settings.contentServer = server.Base();
        game::GameSettings::Use(settings);
        options.headless = true;
        options.dataDir = (data / "save").string();
        options.contentDir = content.Path().string();
        options.keepAspectWidth = 540;
        options.keepAspectHeight = 960;
        engine::SceneManager::ClearRegistry();
        game::StartupScene::Register();
        harness = std::make_unique<engine::Harness>(options);
        engine::Prefs::SetInt(game::PrivacyPolicyManager::AcceptedKey, 1);
        engine::Prefs::SetString("CharacterSaveKey", SaveAtScenarioTwo());
        harness->Start(game::SceneManager::kStartUpScene);
    }
    ~StoryDownloadE2ETest() override {
        harness.reset();
        engine::SceneManager::ClearRegistry();
        game::GameSettings::Use({});
    }

    /// Game seconds, a tenth at a time, until pred holds.
    template <class Pred>
    bool RunUntil(Pred pred, double maxSeconds) {
        for (double waited = 0; waited < maxSeconds; waited += 0.1) {
            if (pred()) return true;
            harness->RunGameSeconds(0.1);
        }
        return pred();
    }
    bool Active(const std::string& path) {
        engine::GameObject* object = harness->world().FindByPath(path);
        return object != nullptr && object->activeInHierarchy();
    }
    bool AtHome() {
        engine::GameObject* home = harness->world().FindByPath("GameplayCanvas/HomePanel");
        return home != nullptr && home->activeInHierarchy();
    }

    engine::LogCapture log;
    engine::TempFolder data;
    engine::TempFolder content;
    testing_support::LocalPackServer server;
    std::string packBytes;
    engine::RunnerOptions options;
    std::unique_ptr<engine::Harness> harness;
};

TEST_F(StoryDownloadE2ETest, AMissingScenarioIsFetchedThroughACutAndAFailureThenShowsWhenAsked) {
    // Follow the downloads from the moment the story manager wakes, before its catalog is built.
    ASSERT_TRUE(RunUntil([] { return game::LumaroManager::Instance() != nullptr; }, 30.0));
    game::ScenarioDownloader* downloader = game::LumaroManager::Instance()->ScenarioDownloader();
    std::vector<float> progress;
    std::vector<int> completed;
    auto onProgress = std::make_shared<std::function<void(float)>>([&](float p) {
        if (progress.empty() || progress.back() != p) progress.push_back(p);
    });
    auto onCompleted = std::make_shared<std::function<void(const game::ScenarioDownloader::Entry&)>>(
        [&](const game::ScenarioDownloader::Entry& entry) { completed.push_back(entry->scenarioIndex); });
    downloader->AddDownloadListener(onProgress);
    downloader->AddDownloadCompletedListener(onCompleted);

    // The start shows scenario 1 and fetches 2 first in line. Once the first
    // transfer is cut, the next request is answered 500: the queue holds on that address.
    bool armed = false;
    auto armOnceCut = [&] {
        if (!armed && server.CountFor(kScenarioTwoPack) >= 1) {
            server.FailNext(1, 500);
            armed = true;
        }
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            armOnceCut();
            return AtHome();
        },
        60.0));
    game::LumaroManager* story = game::LumaroManager::Instance();
    EXPECT_EQ(story->PresentlyLoadedIndex(), 1);
    std::shared_ptr<const game::ScenarioAssetDataSO> two =
        story->ScenarioCatalogHandler()->GetScenarioData(2);
    EXPECT_TRUE(downloader->IsScenarioInQueue(two) || two->isDownloaded);

    ASSERT_TRUE(RunUntil(
        [&] {
            armOnceCut();
            return !completed.empty();
        },
        120.0));
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(completed, std::vector<int>{2});
    std::vector<std::string> ranges;
    for (const testing_support::LocalPackServer::Request& request : server.Requests())
        if (request.path == std::string("/packs/") + kScenarioTwoPack) ranges.push_back(request.range);
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0], "");
    EXPECT_EQ(ranges[2], "bytes=" + std::to_string(packBytes.size() / 2) + "-");

    const std::size_t n = two->AssetAddresses().size();
    ASSERT_GT(n, 1u);
    ASSERT_EQ(progress.size(), n);
    for (std::size_t i = 0; i < n; ++i)
        EXPECT_FLOAT_EQ(progress[i], static_cast<float>(i) / static_cast<float>(n)) << i;

    // The kept pack is whole, and the player's scenario now shows.
    const fs::path cache = engine::DataFolder::Path() / "packs";
    EXPECT_EQ(engine::Sha256::Of(*engine::Files::ReadAll(cache / kScenarioTwoPack)),
              engine::Sha256::Of(packBytes));
    EXPECT_FALSE(fs::exists(cache / (std::string(kScenarioTwoPack) + ".part")));
    bool shown = false;
    story->LoadPlayerScenario(2, [&] { shown = true; });
    ASSERT_TRUE(RunUntil([&] { return shown; }, 30.0));
    EXPECT_EQ(story->PresentlyLoadedIndex(), 2);
    EXPECT_TRUE(story->PlayerScenarioLoader()->IsScenarioActive());
    // No load ever read a pack that was not whole.
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_FALSE(entry.level == engine::LogLevel::Error && entry.text.rfind("Loading ", 0) == 0)
            << entry.text;
}

TEST_F(StoryDownloadE2ETest, ADownloadEndingOnTheBoardWaitsBehindItsPopupWhoseButtonGoesHome) {
    server.stall = true;  // scenario 2's pack holds back until the player is on the board
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 60.0));
    game::LumaroManager* story = game::LumaroManager::Instance();
    game::ScenarioDownloader* downloader = story->ScenarioDownloader();
    int completed = 0;
    auto onCompleted = std::make_shared<std::function<void(const game::ScenarioDownloader::Entry&)>>(
        [&](const game::ScenarioDownloader::Entry&) { ++completed; });
    downloader->AddDownloadCompletedListener(onCompleted);
    harness->RunGameSeconds(1.0);  // the home takes taps after its first half second
    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":"GameplayCanvas/HomePanel/PlayButton"})"}).ok);
    const std::string back = "CoreGameplay/BoardCanvas/GameplayView/BackButton";
    ASSERT_TRUE(RunUntil([&] { return Active(back); }, 30.0));

    server.stall = false;
    const std::string popup = "GameplayCanvas/DownloadCompleteView";
    ASSERT_TRUE(RunUntil([&] { return Active(popup + "/Panel/Button"); }, 60.0));
    harness->RunGameSeconds(1.0);
    if (const char* keep = std::getenv("BLOOMVALE_SHOTS"))
        harness->Screenshot(fs::path(keep) / "download-complete-on-board.png");
    EXPECT_EQ(completed, 0);  // the news waits for the player
    EXPECT_TRUE(story->ScenarioCatalogHandler()->GetScenarioData(2)->isDownloaded);
    EXPECT_TRUE(Active(back));

    ASSERT_TRUE(harness->Run({R"({"op":"tap","path":")" + popup + R"(/Panel/Button"})"}).ok);
    ASSERT_TRUE(RunUntil([&] { return AtHome() && !Active("CoreGameplay"); }, 30.0));
    harness->RunGameSeconds(1.0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Active(popup));
    EXPECT_TRUE(story->PlayerScenarioLoader()->IsScenarioActive());
}

/// The scripts a person looks at: the real program on the same content and a pack server on
/// loopback, with a story save at scenario 2.
class StoryDownloadScriptTest : public ::testing::Test {
protected:
    /// Runs tests/scripts/<name> with the server failing its next `failures` requests; the
    /// program's output lands in `log`.
    /// Without a story save the player is new, at scenario 1.
    int Run(const std::string& name, int failures,
            const std::vector<std::string>& leftOut = {kScenarioTwoPack},
            const std::string& story = SaveAtScenarioTwo()) {
        const fs::path content = ContentWithoutScenarioTwo(data / "content", server, leftOut);
        {
            fs::create_directories(data / "save");
            engine::SqlitePreferenceStore store(data / "save" / "prefs.sqlite3");
            store.Set(game::PrivacyPolicyManager::AcceptedKey, engine::PrefValue(1));
            if (!story.empty()) store.Set("CharacterSaveKey", engine::PrefValue(story));
        }
        {
            std::ofstream settings(data / "settings.json");
            settings << R"({"tutorials": false, "contentServer": ")" << server.Base() << R"("})";
        }
        server.FailNext(failures);
        const fs::path script = fs::path(BLOOMVALE_SOURCE_CONTENT).parent_path() / "tests/scripts" / name;
        const std::string command =
            "cd '" + data.Path().string() + "' && '" + BLOOMVALE_BINARY + "' --headless --script '" +
            script.string() + "' --data-dir save --content '" + content.string() +
            "' --seed 5 --clock 2024-05-01T08:00:00Z --settings settings.json > run.log 2>&1";
        const int status = std::system(command.c_str());
        log = engine::Files::ReadAll(data / "run.log").value_or("");
        screen_checks::ExpectNoStandInShots(data.Path());
        return status;
    }
    std::string Tail() const { return log.substr(log.size() > 4000 ? log.size() - 4000 : 0); }
    void KeepShots(std::initializer_list<const char*> shots) const {
        if (const char* keep = std::getenv("BLOOMVALE_SHOTS"))
            for (const char* shot : shots)
                fs::copy_file(data / shot, fs::path(keep) / shot, fs::copy_options::overwrite_existing);
    }

    engine::TempFolder data;
    testing_support::LocalPackServer server;
    std::string log;
};

// The server fails the first requests, so that the download ends once the player is on the board.
TEST_F(StoryDownloadScriptTest, ADownloadEndingOnTheBoardShowsItsPopupAndContinueGoesHome) {
    ASSERT_EQ(Run("story-download-on-board.jsonl", kFailedRequests), 0) << Tail();
    KeepShots(
        {"download-home.png", "download-board.png", "download-complete.png", "download-home-again.png"});
    EXPECT_TRUE(ActiveInTree(data / "download-complete.json", "CoreGameplay/BoardCanvas/GameplayView"));
    EXPECT_FALSE(ActiveInTree(data / "download-home-again.json", "CoreGameplay/BoardCanvas/GameplayView"));
    EXPECT_TRUE(ActiveInTree(data / "download-home-again.json", "GameplayCanvas/HomePanel/PlayButton"));
    EXPECT_FALSE(ActiveInTree(data / "download-home-again.json", "GameplayCanvas/DownloadCompleteView"));
    EXPECT_NE(log.find("Downloaded Scenario 2"), std::string::npos);
}

// The server never answers with the pack: the download runs for the whole visit to the home.
TEST_F(StoryDownloadScriptTest, WhileADownloadRunsTheHomeShowsItsButtonWhichOpensTheProgressPopup) {
    ASSERT_EQ(Run("story-download-home.jsonl", 1'000'000), 0) << Tail();
    KeepShots({"download-home-button.png", "download-home-progress.png"});
    const std::string button = "GameplayCanvas/HomePanel/DownloadButton";
    const std::string popup = "GameplayCanvas/DownloadProgressView";
    EXPECT_TRUE(ActiveInTree(data / "tree-download-home.json", button));
    EXPECT_FALSE(ActiveInTree(data / "tree-download-home.json", popup));
    // Episode 1 stands in: the list of episodes is already there to go back to.
    EXPECT_TRUE(
        ActiveInTree(data / "tree-download-home.json", "GameplayCanvas/HomePanel/ScenarioChoiceButton"));
    EXPECT_TRUE(ActiveInTree(data / "tree-download-progress.json", popup));
    EXPECT_FALSE(ActiveInTree(data / "tree-download-closed.json", popup));  // the back key closed it
    EXPECT_TRUE(ActiveInTree(data / "tree-download-closed.json", button));  // the download goes on
    EXPECT_EQ(log.find("Downloaded Scenario 2"), std::string::npos);
}

// No episode on the device and the pack server failing: the start waits on the no-connection
// popup, and once the server answers scenario 1 comes in, the popup goes and the home opens.
TEST_F(StoryDownloadScriptTest, WithNoEpisodeOnTheDeviceTheStartWaitsOnTheNetworkPopupUntilItArrives) {
    ASSERT_EQ(
        Run("story-network-wait.jsonl", kNetworkWaitFailures, {"scenario1_world.pack", kScenarioTwoPack}, ""),
        0)
        << Tail();
    KeepShots({"network-wait.png", "network-wait-home.png"});
    EXPECT_TRUE(ActiveInTree(data / "tree-network-wait.json", "GlobalCanvas/NetworkErrorView"));
    EXPECT_FALSE(ActiveInTree(data / "tree-network-wait.json", "GameplayCanvas/HomePanel"));
    EXPECT_FALSE(ActiveInTree(data / "tree-network-wait-home.json", "GlobalCanvas/NetworkErrorView"));
    EXPECT_TRUE(ActiveInTree(data / "tree-network-wait-home.json", "GameplayCanvas/HomePanel/PlayButton"));
    EXPECT_NE(log.find("the start waits for scenario 1"), std::string::npos) << Tail();
}

}  // namespace
