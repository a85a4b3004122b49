/*
 * Takes remote texts through their whole path: a queued HTTP answer is fetched, held back, and
 * made current by activation, with the defaults filling in for missing keys. A fake HTTP client
 * and a fake clock are installed for the whole process, so no network is used and throttling can
 * be timed exactly. Callbacks arrive through the main thread queue, which the helpers run by hand.
 */
#include "engine/services/LocalRemoteConfigService.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock/Clocks.h"
#include "engine/core/MainThread.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

constexpr const char* kSource = "http://config.test/remote.json";

class LocalRemoteConfigServiceTest : public ::testing::Test {
protected:
    // The fakes and the service are members, so they exist before this body installs and uses
    // them.
    LocalRemoteConfigServiceTest() {
        Http::Use(http);
        Clock::Use(clock);
        service->SetSource(kSource);
        service->SetDefaultsAsync({{"a", "default-a"}, {"b", "default-b"}}, nullptr);
    }
    // Drops queued work first, then takes the fakes out so that later tests do not meet them.
    ~LocalRemoteConfigServiceTest() override {
        MainThread::Clear();
        Http::Use(nullptr);
        Clock::Use(nullptr);
    }

    // Starts from Cancelled, a result no test here expects, so a fetch that never answers cannot
    // pass for Completed or Faulted. Gives up after three frames.
    ServiceTaskResult Fetch() {
        ServiceTaskResult result = ServiceTaskResult::Cancelled;
        bool answered = false;
        service->FetchAsync(0.0, [&](ServiceTaskResult r) {
            result = r;
            answered = true;
        });
        for (int i = 0; i < 3 && !answered; ++i)
            MainThread::RunPending();
        EXPECT_TRUE(answered);
        return result;
    }
    // Runs a frame after the request, so activation work left on the queue is done before the
    // caller reads a value.
    void Activate() {
        service->ActivateAsync(nullptr);
        MainThread::RunPending();
    }

    std::shared_ptr<FakeHttpClient> http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<FakeClock> clock =
        std::make_shared<FakeClock>(DateTime(2024, 3, 10, 8, 0, 0, 0, DateTimeKind::Utc));
    std::shared_ptr<LocalRemoteConfigService> service = std::make_shared<LocalRemoteConfigService>();
};

TEST_F(LocalRemoteConfigServiceTest, FetchedTextsBecomeCurrentOnlyOnActivation) {
    http->Queue(kSource, FakeHttpClient::Answer(200, {}, R"({"a": "fetched-a", "c": {"x": 1}})"));
    EXPECT_EQ(Fetch(), ServiceTaskResult::Completed);
    EXPECT_EQ(service->Info().lastFetchStatus, LastFetchStatus::Success);
    // The fetch has succeeded, yet the default still shows: fetched texts wait for activation.
    EXPECT_EQ(service->GetValue("a"), "default-a");
    Activate();
    EXPECT_EQ(service->GetValue("a"), "fetched-a");
    // The fetched object has no "b", so activation leaves its default in force.
    EXPECT_EQ(service->GetValue("b"), "default-b");
    EXPECT_EQ(service->GetValue("c"), R"({"x":1})");  // an object comes as its text
    EXPECT_EQ(service->GetValue("missing"), "");
}

TEST_F(LocalRemoteConfigServiceTest, TooManyRequestsThrottlesUntilTheRetryAfterAndAsksNothingMeanwhile) {
    http->Queue(kSource, FakeHttpClient::Answer(429, {{"Retry-After", "120"}}));
    EXPECT_EQ(Fetch(), ServiceTaskResult::Faulted);
    RemoteConfigInfo info = service->Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    // The clock stands at 08:00:00, and a Retry-After of 120 seconds puts the end at 08:02:00.
    EXPECT_EQ(info.throttledEndTime, DateTime(2024, 3, 10, 8, 2, 0, 0, DateTimeKind::Utc));

    // Now 08:01:00, a minute before the throttle ends. The fetch fails without a request, so the
    // count stays at 1.
    clock->Advance(TimeSpan::FromSeconds(60));
    EXPECT_EQ(Fetch(), ServiceTaskResult::Faulted);
    EXPECT_EQ(http->CountFor(kSource), 1);  // still throttled: not asked again
    Activate();
    EXPECT_EQ(service->GetValue("a"), "default-a");

    // 60 + 61 = 121 seconds after the start, one second past the end, so the source is asked
    // again.
    clock->Advance(TimeSpan::FromSeconds(61));
    http->Queue(kSource, FakeHttpClient::Answer(200, {}, R"({"a": "later"})"));
    EXPECT_EQ(Fetch(), ServiceTaskResult::Completed);
    Activate();
    EXPECT_EQ(service->GetValue("a"), "later");
}

TEST_F(LocalRemoteConfigServiceTest, AFailedFetchKeepsTheActivatedTexts) {
    http->Queue(kSource, FakeHttpClient::Answer(200, {}, R"({"a": "first"})"));
    Fetch();
    Activate();
    // One answer fails by its status. The other two come with status 200 but a body that cannot be
    // used: an array, and text that does not parse.
    struct Case {
        const char* name;
        HttpResponse answer;
    } cases[] = {
        {"server error", FakeHttpClient::Answer(500)},
        {"not an object", FakeHttpClient::Answer(200, {}, "[1]")},
        {"not JSON", FakeHttpClient::Answer(200, {}, "{a")},
    };
    // The cases share one service, so "first" has to survive three failures in a row, each
    // followed by an activation.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        http->Queue(kSource, c.answer);
        EXPECT_EQ(Fetch(), ServiceTaskResult::Faulted);
        EXPECT_EQ(service->Info().lastFetchFailureReason, FetchFailureReason::Error);
        Activate();
        EXPECT_EQ(service->GetValue("a"), "first");
    }
}

}  // namespace
}  // namespace engine
