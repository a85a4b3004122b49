/*
 * Tests how remote texts reach the configuration records and when the start-up is allowed to go
 * on. Start builds a scene of records, adds one that counts its hand-overs, and calls Init with a
 * callback that counts releases. The source in the game settings decides where the texts come
 * from: nothing, a file or an HTTP address. Frames drive the fetch and Advance drives the
 * two-second timer, so each test can see which of them released the start-up. The last test runs
 * the same path through the services manager and a real local server.
 */
#include "game/MainGame/Analytics/RemoteConfigServiceManager.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "game/MainGame/Analytics/ServicesManager.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::LogLevel;

/// Counts its Inits; stands for a feature's record where only the hand-over matters.
struct CountingConfigData {
    // Differs from the 1 in the default text the tests set, so a record that never read its
    // default shows up as 0.
    int value = 0;
};
// A key missing from the text keeps the value of a default-constructed struct instead of throwing.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CountingConfigData, value)

class CountingConfig final : public TypedConfig<CountingConfig, CountingConfigData> {
public:
    static constexpr std::string_view kId = "CountingConfig";
    int inits = 0;

protected:
    // Runs at the hand-over and not when the record reads its default on waking, so inits stays 0
    // as long as the manager has handed nothing over.
    void Apply() override { ++inits; }
};

class RemoteConfigServiceManagerTest : public EngineWorldTest {
protected:
    // The service answers each step at a frame start: defaults, fetch, activation.
    static constexpr int kAnswerFrames = 6;

    // Settings and HTTP client are process-wide and must not leak into the next test. Removing the
    // file is harmless for tests that wrote none, since remove just answers false for a missing
    // path.
    ~RemoteConfigServiceManagerTest() override {
        GameSettings::Use({});
        engine::Http::Use(nullptr);
        std::filesystem::remove(overrideFile);
    }

    // Replaces the whole settings object, so everything but the source goes back to its default.
    // It has to run before Start to take effect in that start.
    void UseSource(const std::string& source) {
        GameSettings settings;
        settings.remoteConfigSource = source;
        GameSettings::Use(settings);
    }

    void WriteOverrides(const std::string& text) {
        // A failed ASSERT leaves only this helper: the source is then not set, and the calling
        // test goes on.
        ASSERT_TRUE(engine::Files::WriteAtomically(overrideFile, text));
        UseSource(overrideFile.string());
    }

    // One start: the 22 records and a counting one last, the manager with the
    // test key style, and Init with a release that counts.
    RemoteConfigServiceManager& Start(ConfigType style = ConfigType::Test) {
        scene = std::make_unique<testing::RemoteConfigScene>();
        counting = &scene->holder->AddComponent<CountingConfig>();
        // Has to be set while the holder sleeps, because the record reads its default text when it
        // wakes.
        counting->defaultConfigString = R"({"value":1})";
        scene->holder->SetActive(true);
        RemoteConfigServiceManager& manager = Spawn<RemoteConfigServiceManager>("RemoteConfigServiceManager");
        // The key style and the list must be in place before Init, which starts the fetch from
        // them.
        manager.configType = style;
        manager.baseConfigList = scene->records;
        manager.baseConfigList.emplace_back(counting);
        // The count belongs to the fixture and adds up over several starts in one test, unless the
        // test sets it back.
        manager.Init([this] { ++releases; });
        return manager;
    }

    // Declared before the scene, so it is built first and destroyed after the records that read
    // from it.
    testing::ShippedContent content;
    engine::LogCapture log;
    std::filesystem::path overrideFile =
        std::filesystem::temp_directory_path() /
        ("bloomvale-remote-" + std::to_string(::getpid()) + "-" +
         std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".json");  // unique across parallel runs
    std::unique_ptr<testing::RemoteConfigScene> scene;
    // Points into the current scene and is not owned; the next Start replaces the scene and this
    // pointer with it.
    CountingConfig* counting = nullptr;
    int releases = 0;
};

TEST_F(RemoteConfigServiceManagerTest, WithNoSourceTheDefaultsAreHandedOverOnceAndTheStartUpGoesOnAtOnce) {
    RemoteConfigServiceManager& manager = Start();
    RunFrames(kAnswerFrames);
    EXPECT_TRUE(manager.IsFetchDone());
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(counting->inits, 1);
    EXPECT_EQ(scene->balloonRise->eventActivateData.unlockLevel, 8);  // the shipped default, copied

    manager.Init([this] { ++releases; });  // a second call in the same run
    // Three seconds pass the two-second limit, so a timer of either Init call would have fired by
    // now.
    Advance(3.0);
    EXPECT_EQ(releases, 1);  // the timer found nothing left to call
    EXPECT_EQ(counting->inits, 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RemoteConfigServiceManagerTest, AnOverrideFileInTheSettingsChangesTheRecordsAtTheNextStart) {
    Start();
    RunFrames(kAnswerFrames);
    // The shipped value, so the 2 read after the second start can only come from the override.
    EXPECT_EQ(scene->hotPlate->unlockAtLevel, 9);
    // The first manager is removed at once, before Start spawns its successor; the records are
    // replaced by Start itself.
    engine::DestroyImmediate(RemoteConfigServiceManager::Instance()->gameObject());

    // Keys in the test style; a text as a string or as the object itself.
    WriteOverrides(R"({"qa_HotPlateConfig": "{\"unlockAtLevel\":2,\"gemRevivePriceList\":[7]}",
                       "qa_EnergyConfig": {"isEnable":true,"refillTime":30,"maxEnergyCount":60,
                                           "adsEnergyDatas":[{"adsCount":1,"energyCount":5}],
                                           "gemEnergyDatas":[{"gemCount":2,"energyCount":9}]},
                       "hotplateconfig": {"unlockAtLevel": 99}})");
    RemoteConfigServiceManager& manager = Start();
    RunFrames(kAnswerFrames);
    EXPECT_TRUE(manager.IsFetchDone());
    EXPECT_EQ(scene->hotPlate->unlockAtLevel, 2);  // the live-style key is another build's
    EXPECT_EQ(scene->hotPlate->gemRevivePriceList, std::vector<int>{7});
    EXPECT_EQ(scene->energy.Get()->energyDataSO.refillTime, 30);
    EXPECT_EQ(scene->energy.Get()->energyDataSO.maxEnergyCount, 60);
    // One release for each of the two starts.
    EXPECT_EQ(releases, 2);
}

TEST_F(RemoteConfigServiceManagerTest, AMalformedOverrideForOneRecordLeavesTheOthersTheirOverrides) {
    // The broken JSON sits inside a string value, so the file as a whole still parses and only
    // this one record refuses its text.
    WriteOverrides(R"({"qa_AdControllerConfig": "{\"isEnable\": fals",
                       "qa_ConsentConfig": {"canShowConsent": false},
                       "qa_TreasureHuntConfig": {"isEnable": false, "unlockAt": 3, "refreshInterval": 48},
                       "qa_CountingConfig": {"value": 5}})");
    RemoteConfigServiceManager& manager = Start();
    RunFrames(kAnswerFrames);
    ASSERT_TRUE(manager.IsFetchDone());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AdControllerConfig: remote text refused"));
    EXPECT_EQ(manager.GetConfig<AdControllerConfig>()->configData.AdDataList.size(), 5u);  // its default
    EXPECT_FALSE(manager.GetConfig<ConsentConfig>()->configData.canShowConsent);
    EXPECT_EQ(scene->treasureHunt->unlockAt, 3);
    // The last record of the list still gets its override, so the refusal near the front did not
    // stop the hand-over.
    EXPECT_EQ(counting->configData.value, 5);
}

TEST_F(RemoteConfigServiceManagerTest, ASourceThatFailsOrIsNotAnObjectLeavesTheDefaults) {
    struct Case {
        const char* name;
        std::function<void()> use;
        const char* logged;
    } cases[] = {
        {"no such file", [this] { UseSource("/nonexistent/remote.json"); }, "cannot be read"},
        {"not JSON", [this] { WriteOverrides("qa_ConsentConfig=false"); }, "is not JSON"},
        {"an array", [this] { WriteOverrides("[1,2]"); }, "is not an object"},
        {"a failed address",
         [this] {
             // No answer is registered with this client, so the request fails without touching a
             // network.
             auto http = std::make_shared<engine::FakeHttpClient>();
             engine::Http::Use(http);
             UseSource("http://config.test/remote.json");  // the fake knows it not: a failure
         },
         "failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Log and release count start afresh for each case, so an earlier case cannot satisfy the
        // checks of a later one.
        log.Clear();
        releases = 0;
        c.use();
        RemoteConfigServiceManager& manager = Start();
        RunFrames(kAnswerFrames);
        EXPECT_TRUE(manager.IsFetchDone());
        EXPECT_EQ(releases, 1);
        EXPECT_TRUE(manager.GetConfig<ConsentConfig>()->configData.canShowConsent);
        EXPECT_EQ(counting->configData.value, 1);
        // The kinds of failure are not all logged at the same level, so either level counts.
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged) || log.Contains(LogLevel::Warning, c.logged));
        engine::DestroyImmediate(manager.gameObject());
    }
}

TEST_F(RemoteConfigServiceManagerTest, WithoutAKeyStyleNothingIsFetchedAndTheTimerReleasesAfterTwoSeconds) {
    RemoteConfigServiceManager& manager = Start(ConfigType::None);
    // Stops just short of the limit; the next step brings the total to 2.1 seconds and crosses it.
    Advance(1.9);
    EXPECT_EQ(releases, 0);
    Advance(0.2);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(manager.IsFetchDone());
    EXPECT_EQ(counting->inits, 0);
    EXPECT_EQ(counting->configData.value, 1);  // still its default, read when it woke
    EXPECT_TRUE(log.Contains(LogLevel::Error, "set the remote configuration type"));
}

TEST_F(RemoteConfigServiceManagerTest, GetConfigAnswersTheFirstRecordOfAClassOrNone) {
    RemoteConfigServiceManager& manager = Start();
    engine::GameObject& spare = engine::GameObject::Create("Spare");
    spare.SetActive(false);  // stays asleep: only its place in the list matters
    CountingConfig& second = spare.AddComponent<CountingConfig>();
    manager.baseConfigList.emplace_back(&second);
    EXPECT_EQ(manager.GetConfig<CountingConfig>(), counting);
    // Every record is a BaseConfig, so asking for the base class answers the first entry. The
    // match is by type and list order, which is also why the second CountingConfig above is passed
    // over.
    EXPECT_EQ(manager.GetConfig<BaseConfig>(), scene->records.front().Get());
    manager.baseConfigList.clear();
    EXPECT_EQ(manager.GetConfig<EnergyConfig>(), nullptr);
}

// The whole road over a real socket: the server holds its answer past the
// 2 s release; the records take the fetched texts when it finally comes.
TEST_F(RemoteConfigServiceManagerTest, ASlowHttpFetchReleasesTheStartUpAfterTwoSecondsAndHandsOverLater) {
    // Shared between the test's thread and the server's handler thread, hence atomic.
    std::atomic<bool> answer{false};
    httplib::Server server;
    server.Get("/remote.json", [&](const httplib::Request&, httplib::Response& res) {
        while (!answer.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content(R"({"qa_CountingConfig": {"value": 8}})", "application/json");
    });
    // Binding before the listener thread starts makes the port known in time for the address in
    // the settings, and a free port avoids clashes between parallel runs.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    // Waits until the server runs, so the fetch and the later stop both meet a running server.
    while (!server.is_running())
        std::this_thread::yield();
    UseSource("http://127.0.0.1:" + std::to_string(port) + "/remote.json");

    // Through the services manager, as at start-up: its loader opens on the release.
    engine::GameObject& services = engine::GameObject::Create("ServicesManager");
    services.SetActive(false);
    ManagerInstanceLoader& loader = services.AddComponent<ManagerInstanceLoader>();
    // With manual loading the loader waits to be told, so its loaded flag shows the moment of the
    // release.
    loader.loadingType = LoadingType::Manual;
    scene = std::make_unique<testing::RemoteConfigScene>();
    counting = &scene->holder->AddComponent<CountingConfig>();
    counting->defaultConfigString = R"({"value":1})";
    scene->holder->SetActive(true);
    RemoteConfigServiceManager& manager = services.AddComponent<RemoteConfigServiceManager>();
    manager.configType = ConfigType::Test;
    manager.baseConfigList = {counting};
    // The test never calls Init here; the services manager does so once the object wakes.
    services.AddComponent<ServicesManager>()._remoteConfigServiceManager = &manager;
    services.SetActive(true);

    Advance(1.9);
    // Up to the join the checks must not return early: destroying a thread that is still joinable
    // ends the process.
    EXPECT_FALSE(loader.loaded);
    Advance(0.2);
    EXPECT_TRUE(loader.loaded);  // released by the timer
    EXPECT_FALSE(manager.IsFetchDone());
    EXPECT_EQ(counting->configData.value, 1);  // the default, not an empty record

    answer = true;
    // The deadline counts real time, because the answer crosses a real socket. If it never comes,
    // the loop ends after 10 seconds and the checks below fail instead of the test hanging.
    auto started = std::chrono::steady_clock::now();
    while (!manager.IsFetchDone() && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
        RunFrames(kAnswerFrames);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the answer comes in real time
    }
    // The handler must have been let go before this point, or it would keep looping while the
    // server shuts down. The join then ends the listener before the locals it uses are destroyed.
    server.stop();
    listener.join();
    EXPECT_TRUE(manager.IsFetchDone());
    EXPECT_EQ(counting->configData.value, 8);
    // The release by the timer handed nothing over, so the late answer is the first and only
    // hand-over.
    EXPECT_EQ(counting->inits, 1);
}

}  // namespace
}  // namespace game
