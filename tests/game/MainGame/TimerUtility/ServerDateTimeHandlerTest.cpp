/*
 * The handler sends a HEAD request to the address in the settings, adds the answer's "Age" to its
 * "Date", starts CustomTime from the sum and then counts as loaded. A failed request or an
 * unusable date leaves it unloaded and leads to another attempt after a growing pause, while an
 * empty address makes it take the device's clock at once. Most tests drive this through a fake
 * client and simulated frames; one calls the header parsing directly, and the last uses a local
 * server over a socket.
 */
#include "game/MainGame/TimerUtility/ServerDateTimeHandler.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/clock/Clocks.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::HttpHeaders;

constexpr const char* kUrl = "http://time.test/";
constexpr const char* kDate = "Sun, 06 Nov 1994 08:49:37 GMT";

class ServerDateTimeHandlerTest : public EngineWorldTest {
protected:
    ServerDateTimeHandlerTest() {
        engine::Clock::Use(device);
        engine::Http::Use(http);
    }
    ~ServerDateTimeHandlerTest() override {
        engine::Http::Use(nullptr);
        engine::Clock::Use(nullptr);
        // The settings are shared static state, so the test's address is taken out again.
        GameSettings::Use({});
    }

    // The handler as the start-up list brings it up: its object switched on
    // with a manual loading step, the address taken from the settings.
    ServerDateTimeHandler& StartHandler(const std::string& url) {
        GameSettings settings;
        settings.timeServerUrl = url;
        // The settings have to be in place before the object is switched on, because the handler
        // takes its address from them.
        GameSettings::Use(settings);
        engine::GameObject& object = engine::GameObject::Create("ServerDateTimeHandler");
        object.SetActive(false);
        object.AddComponent<ManagerInstanceLoader>().loadingType = LoadingType::Manual;
        // Added while the object is still off, so that activation finds the loader already set to
        // Manual.
        ServerDateTimeHandler& handler = object.AddComponent<ServerDateTimeHandler>();
        object.SetActive(true);
        return handler;
    }

    std::shared_ptr<engine::FakeClock> device =
        std::make_shared<engine::FakeClock>(DateTime(2024, 3, 10, 9, 0, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<engine::FakeHttpClient> http = std::make_shared<engine::FakeHttpClient>();
};

TEST_F(ServerDateTimeHandlerTest, TheServersDateAndAgeStartTheClockWhichThenFollowsTheBootClock) {
    // A boot clock that does not start at zero shows that only the time since the answer is
    // counted; using the raw reading would put the game 1000 s ahead.
    device->SetMonotonicMillis(1'000'000);
    http->Queue(kUrl, engine::FakeHttpClient::Answer(200, {{"Date", kDate}, {"Age", "30"}}));
    ServerDateTimeHandler& handler = StartHandler(kUrl);
    RunFrames(2);

    ASSERT_TRUE(handler.IsLoaded());
    EXPECT_EQ(http->Requests().at(0).method, "HEAD");
    // 08:49:37 plus an age of 30 s. The 90 s that follow on the boot clock give 08:51:37, and the
    // extra day on the device's UTC clock changes nothing.
    EXPECT_EQ(CustomTime::startTime, DateTime(1994, 11, 6, 8, 50, 7));
    device->AdvanceSeconds(90);
    device->SetUtcNow(device->UtcNow().AddDays(1));
    EXPECT_EQ(CustomTime::UtcNow(), DateTime(1994, 11, 6, 8, 51, 37));
}

TEST_F(ServerDateTimeHandlerTest, WithoutATimeServerTheDevicesUtcClockIsTaken) {
    ServerDateTimeHandler& handler = StartHandler("");
    // No frame has been run yet: without an address, loading is complete as soon as the object is
    // switched on.
    EXPECT_TRUE(handler.IsLoaded());
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_EQ(CustomTime::UtcNow(), device->UtcNow());
}

TEST_F(ServerDateTimeHandlerTest, FailedAttemptsAreRetriedWithPausesGrowingToHalfAMinute) {
    // A refused request, then answers whose date cannot be used.
    http->Queue(kUrl, engine::HttpResponse::Failure("offline"));
    // Queued answers are used up first, so this one serves every attempt after the refused one.
    http->Always(kUrl, engine::FakeHttpClient::Answer(200, {{"Date", "yesterday"}}));
    std::vector<double> sentAt;
    std::size_t seen = 0;
    ServerDateTimeHandler& handler = StartHandler(kUrl);
    // Attempts fall at about 0, 1, 3, 7, 15, 31, 61 and 91 s. The ninth would come at about 121 s,
    // so stopping at 100 s leaves exactly eight.
    while (engine::Time::RealtimeSinceStartup() < 100) {
        RunFrames(1);
        for (; seen < http->Requests().size(); ++seen)
            sentAt.push_back(engine::Time::RealtimeSinceStartup());
    }
    // Sent at 0, then after pauses of 1, 2, 4, 8, 16, 30, 30 s (plus a frame
    // for each answer to come back).
    ASSERT_EQ(sentAt.size(), 8u);
    // The pause doubles after each failure and is capped: 32 becomes 30 and stays there.
    const double pauses[] = {1, 2, 4, 8, 16, 30, 30};
    for (std::size_t i = 1; i < sentAt.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(sentAt[i] - sentAt[i - 1], pauses[i - 1], 3.0 / 60);
    }
    EXPECT_FALSE(handler.IsLoaded());
    EXPECT_EQ(CustomTime::startTime, DateTime());

    // A queued answer goes ahead of the standing one, so the attempt due at about 121 s gets a
    // valid date. Advancing 31 s from 100 s is enough to reach it.
    http->Queue(kUrl, engine::FakeHttpClient::Answer(200, {{"Date", kDate}}));
    Advance(31);
    EXPECT_TRUE(handler.IsLoaded());
    EXPECT_EQ(CustomTime::startTime, DateTime(1994, 11, 6, 8, 49, 37));
}

TEST_F(ServerDateTimeHandlerTest, HeadersThatCannotBeRead) {
    const DateTime date(1994, 11, 6, 8, 49, 37);
    // An unusable "Date" refuses the headers as a whole, but an unusable "Age" only counts as
    // zero. "1e3" is not read as 1000, and the twenty nines do not fit into 64 bits.
    struct Case {
        HttpHeaders headers;
        bool taken;
        DateTime startTime;
    } cases[] = {
        {{}, false, DateTime()},
        {{{"Date", ""}}, false, DateTime()},
        {{{"Date", "06/11/1994 08:49:37"}}, false, DateTime()},
        {{{"Date", "Sun, 06 Foo 1994 08:49:37 GMT"}}, false, DateTime()},
        {{{"date", kDate}, {"age", "5"}}, true, date.AddSeconds(5)},  // names in any case
        {{{"Date", kDate}, {"Age", "-5"}}, true, date},               // a bad "Age" is left out
        {{{"Date", kDate}, {"Age", "1e3"}}, true, date},
        {{{"Date", kDate}, {"Age", "99999999999999999999"}}, true, date},
        {{{"Date", kDate}, {"Age", "999999999999"}}, true, date},  // past year 9999
        {{{"Date", kDate}, {"Age", ""}}, true, date},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.headers));
        // Cleared for each case, so that a refused set of headers is seen to leave the start time
        // untouched.
        CustomTime::startTime = DateTime();
        EXPECT_EQ(ServerDateTimeHandler::SetLastCheckTime(c.headers), c.taken);
        EXPECT_EQ(CustomTime::startTime, c.startTime);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Age\""));
}

// The whole road over a real socket: a local time server whose first two
// answers carry no date.
TEST_F(ServerDateTimeHandlerTest, StartUpGoesOnOnceARealServerAnswersWithADate) {
    // Atomic because the server counts on its own threads while the test reads the value.
    std::atomic<int> answered{0};
    httplib::Server server;
    // The handler asks with HEAD, which httplib passes to the handlers registered for GET.
    server.Get("/time", [&](const httplib::Request&, httplib::Response& res) {
        if (++answered <= 2) return;
        res.set_header("Date", kDate);
        res.set_header("Age", "30");
    });
    // Binding before the thread starts makes the port known here, in time for the address below.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
    engine::Http::Use(nullptr);  // the network client

    ServerDateTimeHandler& handler = StartHandler("http://127.0.0.1:" + std::to_string(port) + "/time");
    auto started = std::chrono::steady_clock::now();
    // The limit is in real time, so a server that gives no usable answer makes the test fail
    // instead of hang.
    while (!handler.IsLoaded() && std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the answer comes in real time
    }
    // The listener has to be stopped and joined before the test returns: destroying a std::thread
    // that is still joinable ends the program.
    server.stop();
    listener.join();

    EXPECT_TRUE(handler.IsLoaded());
    EXPECT_EQ(answered.load(), 3);
    EXPECT_EQ(CustomTime::startTime, DateTime(1994, 11, 6, 8, 50, 7));
}

}  // namespace
}  // namespace game
