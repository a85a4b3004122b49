/*
 * A fetched unix time is compared with the game's own clock, and an error is logged only when the
 * two differ by more than the allowed offset. The fixture installs a fake device clock and HTTP
 * client and sets CustomTime to a known moment, so each difference is exact. One test hands bodies
 * straight to the validator; the others let it send its requests through frames and application
 * events.
 */
#include "game/MainGame/TimeValidator/TimeValidator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/clock/Clocks.h"
#include "engine/core/Log.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/Http.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "tests/support/EngineWorld.h"

namespace game {
namespace {

constexpr const char* kUrl = "http://check.test/now";

class TimeValidatorTest : public EngineWorldTest {
protected:
    TimeValidatorTest() {
        engine::Clock::Use(device);
        engine::Http::Use(http);
        CustomTime::startTime = engine::DateTime::FromUnixSeconds(kGameUnixTime);
        // Ties startTime to the current reading of the boot clock, so the fake device clock has to
        // be installed first.
        CustomTime::SetTickTime();
    }
    ~TimeValidatorTest() override {
        engine::Http::Use(nullptr);
        engine::Clock::Use(nullptr);
    }

    // The object is off while the address and tolerance are set, so the component is not switched
    // on with its default values.
    TimeValidator& StartValidator() {
        engine::GameObject& object = engine::GameObject::Create("TimeValidator");
        object.SetActive(false);
        TimeValidator& validator = object.AddComponent<TimeValidator>();
        validator._URL = kUrl;
        validator.timeOffsetInSeconds = 60;
        object.SetActive(true);
        return validator;
    }

    static constexpr std::int64_t kGameUnixTime = 1'700'000'000;
    std::shared_ptr<engine::FakeClock> device = std::make_shared<engine::FakeClock>();
    std::shared_ptr<engine::FakeHttpClient> http = std::make_shared<engine::FakeHttpClient>();
};

TEST_F(TimeValidatorTest, OnlyADifferenceBeyondTheToleranceIsLogged) {
    // The game time is 1700000000 and the tolerance 60 s: 1700000060 is exactly 60 s off and
    // passes, 1699999939 is 61 s behind and is logged. The sign of the difference does not matter.
    struct Case {
        std::string body;
        bool logged;
    } cases[] = {
        {R"({"unixtime": 1700000060})", false},
        {R"({"unixtime": 1699999939})", true},
        {R"({"unixtime": 1700000100, "zone": "UTC"})", true},
        {"<html>busy</html>", false},  // logged as a warning, never thrown
        {R"({"time": 1})", false},
        {R"({"unixtime": "soon"})", false},
    };
    TimeValidator& validator = StartValidator();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        engine::LogCapture log;
        validator.OnCheckDateTime(c.body);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error, "CheckDateAndTime"), c.logged);
    }
}

TEST_F(TimeValidatorTest, ChecksAtStartAndAgainWhenBackFromTheBackground) {
    engine::LogCapture log;
    http->Queue(kUrl, engine::HttpResponse::Failure("offline"));  // then a HEAD, then the failed body
    http->Always(kUrl, engine::FakeHttpClient::Answer(200, {}, R"({"unixtime": 1800000000})"));
    StartValidator();
    RunFrames(3);
    ASSERT_EQ(http->Requests().size(), 2u);
    EXPECT_EQ(http->Requests()[1].method, "HEAD");
    // The standing reply is 100,000,000 s ahead of the game, but the failed first check ends
    // without a time to compare.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "CheckDateAndTime"));

    world().SendApplicationFocus(true);  // focus alone: no new check
    RunFrames(2);
    EXPECT_EQ(http->Requests().size(), 2u);
    world().SendApplicationPause(true);
    world().SendApplicationFocus(true);
    RunFrames(2);
    // This request succeeds, so no HEAD follows and the count grows by one.
    ASSERT_EQ(http->Requests().size(), 3u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CheckDateAndTime"));
}

TEST_F(TimeValidatorTest, WithoutAnAddressNothingIsAskedOrLogged) {
    engine::LogCapture log;
    engine::GameObject::Create("TimeValidator").AddComponent<TimeValidator>();
    RunFrames(2);
    world().SendApplicationPause(true);
    world().SendApplicationFocus(true);
    RunFrames(2);
    EXPECT_TRUE(http->Requests().empty());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "check"));
}

}  // namespace
}  // namespace game
