/*
 * Tests the start-up of the services as a whole: platform check, analytics, crash reports, remote
 * configuration and the release of the loader. The fixture puts fakes behind the process-wide
 * services and Start builds the object with its components asleep, then wakes it, which sets the
 * chain going. A fetch that ends, well or badly, releases the loader within a few frames. When the
 * platform itself is unavailable the records get their defaults and the two-second timer does the
 * release.
 */
#include "game/MainGame/Analytics/ServicesManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/files/TempFolder.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "engine/services/AppServices.h"
#include "engine/services/CrashReporter.h"
#include "engine/services/DeviceIdentity.h"
#include "engine/services/RecordingCrashReporter.h"
#include "game/MainGame/Constants/GameSettings.h"
#include "game/MainGame/Managers/ManagerInstanceLoader.h"
#include "game/MainGame/RemoteConfig/AdControllerConfig.h"
#include "game/MainGame/RemoteConfig/ConsentConfig.h"
#include "game/MainGame/RemoteConfig/LiveUtilityConfig.h"
#include "tests/game/MainGame/RemoteConfig/RemoteConfigScene.h"
#include "tests/support/AnalyticsRecorder.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::LogLevel;
// Never contacted: the fake HTTP client answers for this address and counts the requests made to
// it.
constexpr const char* kSource = "http://config.test/remote.json";

/// The services' object as the start-up scene builds it, over the 22 records.
class ServicesManagerTest : public EngineWorldTest {
protected:
    ServicesManagerTest() {
        // The data folder, HTTP client, crash reporter and settings are process-wide and are read
        // during the start-up, so they are set before any test calls Start.
        engine::DataFolder::SetOverride(data.Path());
        engine::Http::Use(http);
        engine::CrashReporter::Use(crashes);
        GameSettings settings;
        settings.remoteConfigSource = kSource;
        GameSettings::Use(settings);
    }
    // Gives the settings, HTTP client and data folder back to their defaults, so the next test
    // does not read this one's source or temporary folder.
    ~ServicesManagerTest() override {
        GameSettings::Use({});
        engine::Http::Use(nullptr);
        engine::DataFolder::SetOverride({});
    }

    void Start(ConfigType style = ConfigType::Test) {
        scene = std::make_unique<testing::RemoteConfigScene>();
        scene->holder->SetActive(true);
        engine::GameObject& analyticsObject = engine::GameObject::Create("Analytics");
        analyticsObject.AddComponent<EventAnalyticsManager>();
        // A static flag that outlives a start. Cleared after the component is added, so a later
        // true comes from the services' start-up and not from the component's waking or an earlier
        // case.
        EventAnalyticsManager::isInit = false;  // opened by the start-up only
        engine::GameObject& object = engine::GameObject::Create("ServicesManager");
        // Asleep until all components are present and configured, because waking it begins the
        // start-up.
        object.SetActive(false);
        loader = &object.AddComponent<ManagerInstanceLoader>();
        loader->loadingType = LoadingType::Manual;
        remoteConfigs = &object.AddComponent<RemoteConfigServiceManager>();
        remoteConfigs->configType = style;
        // Makes the manager write the text of each record to the log, which the test of the debug
        // lines counts.
        remoteConfigs->isDubugRemoteString = true;
        remoteConfigs->baseConfigList = scene->records;
        object.AddComponent<CrashReportManager>();
        object.AddComponent<ServicesManager>();
        object.SetActive(true);
    }

    // The member initialisers run before the constructor's body, so the folder, the client and the
    // reporter exist when the constructor installs them.
    engine::TempFolder data;
    testing::ShippedContent content;
    std::shared_ptr<engine::FakeHttpClient> http = std::make_shared<engine::FakeHttpClient>();
    std::shared_ptr<engine::RecordingCrashReporter> crashes =
        std::make_shared<engine::RecordingCrashReporter>();
    AnalyticsRecorder analytics;
    engine::LogCapture log;
    std::unique_ptr<testing::RemoteConfigScene> scene;
    // Both pointers refer to components of the latest Start and are dangling once its object is
    // destroyed.
    ManagerInstanceLoader* loader = nullptr;
    RemoteConfigServiceManager* remoteConfigs = nullptr;
};

TEST_F(ServicesManagerTest, AnAvailablePlatformOpensAnalyticsTagsCrashesAndReleasesAfterTheLastRecord) {
    http->Always(kSource, engine::FakeHttpClient::Answer(
                              200, {}, R"({"qa_ConsentConfig": {"canShowConsent": false}})"));
    Start();
    // Time is not advanced by hand here, so the release has to come from the finished fetch and
    // not from the timer.
    RunFrames(6);
    EXPECT_TRUE(loader->loaded);  // well before the 2 s
    EXPECT_TRUE(remoteConfigs->IsFetchDone());
    EXPECT_FALSE(remoteConfigs->GetConfig<ConsentConfig>()->configData.canShowConsent);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Fetching remote data from [Test] config"));

    // Analytics and crash reports must carry the same device identifier, so that one user's events
    // and crashes can be matched.
    const std::string device = engine::DeviceIdentity::DeviceUniqueIdentifier();
    EXPECT_TRUE(EventAnalyticsManager::isInit);
    EXPECT_TRUE(analytics.events->collectionEnabled);
    EXPECT_EQ(analytics.events->userId, device);
    EXPECT_EQ(analytics.events->userProperties["sign_up_method"], "Guest");
    EXPECT_EQ(analytics.events->sessionTimeoutSeconds, 300);
    EXPECT_EQ(analytics.EventNames(), std::vector<std::string>{"Game Start [Events]"});
    EXPECT_EQ(crashes->userId, device);
}

TEST_F(ServicesManagerTest, RecordsAreLookedUpUnderTheirKeyStyle) {
    // The test style puts "qa_" before the class name and keeps its case; the live style is the
    // class name in lower case without a prefix.
    struct Case {
        ConfigType style;
        const char* key;
    } cases[] = {{ConfigType::Test, "qa_AdControllerConfig"}, {ConfigType::Live, "adcontrollerconfig"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The answer holds the key of this case's style only, so a lookup under the other style
        // would find nothing.
        http->Queue(kSource, engine::FakeHttpClient::Answer(
                                 200, {}, std::string(R"({")") + c.key + R"(": {"isEnable": false}})"));
        Start(c.style);
        RunFrames(6);
        EXPECT_FALSE(remoteConfigs->GetConfig<AdControllerConfig>()->configData.isEnable);
        engine::DestroyImmediate(remoteConfigs->gameObject());
        // The service goes together with the manager, so the next style starts without the values
        // fetched in this pass.
        engine::RemoteConfigService::Use(nullptr);
    }
}

TEST_F(ServicesManagerTest, AThrottledFetchIsLoggedWithItsEndAndEveryRecordKeepsItsDefault) {
    // Fixes the time at 08:00:00, so a Retry-After of 30 seconds gives the exact end 08:00:30 in
    // the log. It must be in place before the fetch.
    engine::Clock::Use(std::make_shared<engine::FakeClock>(
        engine::DateTime(2024, 3, 10, 8, 0, 0, 0, engine::DateTimeKind::Utc)));
    http->Always(kSource, engine::FakeHttpClient::Answer(429, {{"Retry-After", "30"}}));
    Start();
    RunFrames(6);
    engine::Clock::Use(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Fetch throttled until 2024-03-10T08:00:30"));
    // A throttled fetch still counts as finished, so the loader does not wait for the timer.
    EXPECT_TRUE(loader->loaded);
    EXPECT_TRUE(remoteConfigs->IsFetchDone());
    EXPECT_TRUE(remoteConfigs->GetConfig<ConsentConfig>()->configData.canShowConsent);  // the shipped default
}

TEST_F(ServicesManagerTest, AnUnavailableOrFailingPlatformHandsOutTheDefaultsAndReleasesAtTwoSeconds) {
    struct Case {
        const char* name;
        bool failToStart;
        const char* logged;
    } cases[] = {{"unavailable", false, "Could not resolve all dependencies: UnavailableMissing"},
                 {"cannot start", true, "Async task failed"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set again in each pass before Start, since the platform check happens during the
        // start-up.
        engine::AppServices::nextStatus = engine::DependencyStatus::UnavailableMissing;
        engine::AppServices::failToStart = c.failToStart;
        Start();
        Advance(1.9);
        // The defaults need no fetch, yet the loader still waits: on this path only the timer
        // releases it, between 1.9 and 2.1 seconds.
        EXPECT_FALSE(loader->loaded);
        Advance(0.2);
        EXPECT_TRUE(loader->loaded);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged));
        EXPECT_TRUE(remoteConfigs->IsFetchDone());  // with the default texts
        // Without the platform no request is made at all, and analytics stays closed.
        EXPECT_EQ(http->CountFor(kSource), 0);
        EXPECT_FALSE(EventAnalyticsManager::isInit);
        engine::DestroyImmediate(remoteConfigs->gameObject());
    }
}

TEST_F(ServicesManagerTest, TheDebugLinesShowEveryRecordInOrderWithTheGateKeywordMasked) {
    http->Always(kSource,
                 engine::FakeHttpClient::Answer(
                     200, {}, R"({"qa_LiveUtilityConfig": {"isEnable": true, "accessKey": "open-sesame"}})"));
    Start();
    RunFrames(6);
    // The record itself gets the real keyword; the masking concerns the log alone.
    EXPECT_EQ(remoteConfigs->GetConfig<LiveUtilityConfig>()->configData.accessKey, "open-sesame");
    int lines = 0;
    for (const engine::LogEntry& entry : log.Entries()) {
        // Looks through every entry at every level, so the keyword may not slip out through some
        // other message either.
        EXPECT_EQ(entry.text.find("open-sesame"), std::string::npos) << entry.text;
        // The debug lines are written at error level. Searching backwards from position 0 matches
        // only at the very start, so this is a test for the prefix.
        if (entry.level == LogLevel::Error && entry.text.rfind("qa_", 0) == 0) ++lines;
    }
    // One line for each record in the list, including those the source gave no text for.
    EXPECT_EQ(lines, static_cast<int>(scene->records.size()));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, R"(qa_LiveUtilityConfig: {"isEnable":true,"accessKey":"***"})"));
}

}  // namespace
}  // namespace game
