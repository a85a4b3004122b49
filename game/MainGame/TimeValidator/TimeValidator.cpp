/*
 * Fetches a Unix time from a web address and compares it with the game clock, writing an error to
 * the log when the two are too far apart. One check runs at start, and another when focus returns
 * after a pause; two flags carry that state between the engine's callbacks. A check is a coroutine
 * that waits on a shared attempt until the HTTP callback fills it, then hands the body text to the
 * comparison.
 */
#include "game/MainGame/TimeValidator/TimeValidator.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"
#include "game/MainGame/TimerUtility/CustomTime.h"

namespace game {
namespace {

struct Attempt {
    bool done = false;
    engine::HttpResponse response;
};

// The answer lands in the shared attempt, so it may outlive the routine.
std::shared_ptr<Attempt> Send(const std::string& method, const std::string& url, double timeoutSeconds) {
    auto attempt = std::make_shared<Attempt>();
    engine::HttpRequest request;
    request.method = method;
    request.url = url;
    request.timeoutSeconds = timeoutSeconds;
    engine::Http::Send(std::move(request), [attempt](const engine::HttpResponse& response) {
        // The response is stored before done is set, because the waiting routine reads it as soon
        // as done is true.
        attempt->response = response;
        attempt->done = true;
    });
    return attempt;
}

}  // namespace

void TimeValidator::Start() {
    Init();
}

void TimeValidator::Init() {
    _isInitialize = true;
    ValidateTime();
}

void TimeValidator::OnApplicationPause(bool paused) {
    if (paused) _isFromPause = true;
}

void TimeValidator::OnApplicationFocus(bool focused) {
    if (!focused) return;
    // Focus regained without a pause before it starts no check. The pause flag is cleared below
    // either way, so one pause leads to at most one check.
    if (_isFromPause && _isInitialize) ValidateTime();
    _isFromPause = false;
}

void TimeValidator::ValidateTime() {
    if (_URL.empty()) return;  // no second clock is set up for this install
    engine::Log::Error("check");
    // The callback holds the component weakly, so an answer that arrives after its destruction is
    // dropped.
    StartCoroutine(CheckRoutine([weak = engine::Weak<TimeValidator>(this)](const std::string& text) {
        if (TimeValidator* validator = weak.Get()) validator->OnCheckDateTime(text);
    }));
}

engine::Routine TimeValidator::CheckRoutine(std::function<void(const std::string&)> callback) {
    if (_URL.empty()) co_return;
    std::shared_ptr<Attempt> get = Send("GET", _URL, _timeOutInSeconds);
    // Named waits: g++ 12 destroys a temporary operand of co_await twice.
    engine::WaitUntil gotAnswer([get] { return get->done; });
    co_await gotAnswer;
    if (get->response.ok) {
        callback(get->response.body);
        co_return;
    }
    std::shared_ptr<Attempt> head = Send("HEAD", _URL, _timeOutInSeconds);
    engine::WaitUntil headAnswer([head] { return head->done; });
    co_await headAnswer;
    callback(get->response.body);
}

void TimeValidator::OnCheckDateTime(const std::string& text) {
    std::int64_t unixTime = 0;
    try {
        engine::json::Value body = engine::json::Parse(text);
        // An exception from parsing, lookup or conversion lands in the catch below, so the zero in
        // unixTime is never compared.
        unixTime = body.at("unixtime").get<std::int64_t>();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("time check: no \"unixtime\" in the answer: ") + error.what());
        return;
    }
    std::int64_t difference = unixTime - CustomTime::UtcNow().ToUnixSeconds();
    // The sign is dropped, so either clock may be the one ahead. With a tolerance of 60, a
    // difference of 60 or -60 passes and 61 or -61 is logged.
    if (std::llabs(difference) > timeOffsetInSeconds) engine::Log::Error("CheckDateAndTime");
}

}  // namespace game
