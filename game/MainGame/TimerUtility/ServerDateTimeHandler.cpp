/*
 * Sets the game clock's start from the headers of a HEAD request and repeats the request until one
 * answer is usable. A single coroutine owns the whole exchange: it sends, waits on a shared
 * attempt, and on success stores the time, takes the matching tick, closes the popup and reports
 * the loading step. On failure it shows the network popup and pauses; the popup's retry only sets
 * a flag that this pause watches.
 */
#include "game/MainGame/TimerUtility/ServerDateTimeHandler.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"
#include "game/MainGame/TimerUtility/CustomTime.h"
#include "game/MainGame/UI/SystemPopups/NetworkErrorView.h"
#include "game/MainGame/UIManagement/GlobalUIManager.h"

namespace game {
namespace {

struct Attempt {
    // The wait ends on this flag alone, so it is set for failed requests too; ok in the response
    // tells the two outcomes apart.
    bool done = false;
    engine::HttpResponse response;
};

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    // Text of blanks only, or empty text, gives an empty string, which the Age parser then
    // refuses.
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Age is a count of seconds, RFC 9111: digits only.
bool TryParseAge(const std::string& text, std::int64_t& seconds) {
    // The digit test comes first because from_chars would accept a leading minus sign, as in "-5".
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // A number too large for 64 bits sets error, so it is refused as well.
    return error == std::errc() && end == text.data() + text.size();
}

// The answer may come after the routine is gone: it lands in the shared
// attempt, never in the handler.
std::shared_ptr<Attempt> SendHead(const std::string& url, double timeoutSeconds) {
    auto attempt = std::make_shared<Attempt>();
    engine::Http::Head(url, timeoutSeconds, [attempt](const engine::HttpResponse& response) {
        attempt->response = response;
        attempt->done = true;
    });
    return attempt;
}

}  // namespace

void ServerDateTimeHandler::Awake() {
    Manager::Awake();
    // An instance the base class did not register stops here, so it never writes to the shared
    // clock.
    if (!IsRegisteredInstance()) return;
    StartCoroutine(Synchronise());
}

void ServerDateTimeHandler::Init() {
    // The old routine is stopped first; otherwise two of them could both set the clock and report
    // the loading step.
    StopAllCoroutines();
    StartCoroutine(Synchronise());
}

bool ServerDateTimeHandler::SetLastCheckTime(const engine::HttpHeaders& headers) {
    auto date = headers.find("Date");
    engine::DateTime serverTime;
    if (date == headers.end() || !engine::DateTime::TryParseHttpDate(Trimmed(date->second), serverTime)) {
        engine::Log::Warning("time server: no readable \"Date\" in the answer");
        return false;
    }
    auto age = headers.find("Age");
    if (age != headers.end()) {
        std::int64_t seconds = 0;
        try {
            if (!TryParseAge(Trimmed(age->second), seconds)) throw std::invalid_argument("not whole seconds");
            // Dividing the limit, instead of multiplying the age first, keeps the product below
            // from overflowing.
            if (seconds > engine::DateTime::MaxTicks / engine::TimeSpan::TicksPerSecond)
                throw std::out_of_range("past the calendar");
            // A "Date" of 12:00:00 with an "Age" of 90 gives 12:01:30. If anything here throws,
            // serverTime still holds the plain "Date".
            serverTime = serverTime.AddTicks(seconds * engine::TimeSpan::TicksPerSecond);
        } catch (const std::exception& error) {
            engine::Log::Warning("time server: \"Age\" " + age->second + " left out: " + error.what());
        }
    }
    // Only the start moment is written here. The caller has to take the tick straight after, or
    // the time elapsed since would be counted from the wrong point.
    CustomTime::startTime = serverTime;
    return true;
}

engine::Routine ServerDateTimeHandler::Synchronise() {
    if (_URL.empty()) {
        CustomTime::startTime = engine::Clock::UtcNow();
        CustomTime::SetTickTime();
        OnLoadingDone();
        co_return;
    }
    // The pauses run 1, 2, 4, 8, 16 and then 30 seconds, since doubling 16 is cut to the upper
    // limit.
    double pause = kFirstRetrySeconds;
    for (;;) {
        std::shared_ptr<Attempt> attempt = SendHead(_URL, _timeOutInSeconds);
        // A named wait: g++ 12 destroys a temporary operand of co_await twice,
        // which would drop the attempt while its answer is still on the way.
        engine::WaitUntil answered([attempt] { return attempt->done; });
        co_await answered;
        // An answer that arrives but has no readable "Date" counts as a failure too and leads to
        // another attempt.
        if (attempt->response.ok && SetLastCheckTime(attempt->response.headers)) {
            CustomTime::SetTickTime();
            CloseNetworkError();
            OnLoadingDone();
            co_return;
        }
        if (!attempt->response.ok)
            engine::Log::Warning("time server: " + _URL + " failed: " + attempt->response.error);
        ShowNetworkError();
        // Cleared before each pause, so a press left from an earlier one cannot cut this one
        // short.
        retryNow_ = false;
        double until = engine::Time::RealtimeSinceStartup() + pause;
        engine::WaitUntil paused(
            [this, until] { return retryNow_ || engine::Time::RealtimeSinceStartup() >= until; });
        co_await paused;
        // The pause also grows when the player's retry ended it early.
        pause = std::min(pause * 2, kLastRetrySeconds);
    }
}

// The loading screen would otherwise wait without a word: the player sees
// the network popup until the server answers, and its retry asks at once.
void ServerDateTimeHandler::ShowNetworkError() {
    NetworkErrorView* view = GlobalUIManager::GetView<NetworkErrorView>();
    // A popup that is already open is left as it is, even when it shows another query.
    if (view == nullptr || view->IsActive()) return;
    // One handle is made and reused for every showing, so CloseNetworkError can recognise the
    // popup as ours by comparing pointers.
    if (networkHandle_ == nullptr)
        networkHandle_ = InternetCheckHandle::Make(engine::Weak<engine::Object>(this), {});
    networkHandle_->Reset();
    view->SetPopup(networkHandle_, [weak = engine::Weak<ServerDateTimeHandler>(this)] {
        if (ServerDateTimeHandler* self = weak.Get()) self->retryNow_ = true;
    });
}

void ServerDateTimeHandler::CloseNetworkError() {
    NetworkErrorView* view = GlobalUIManager::GetView<NetworkErrorView>();
    if (view == nullptr || networkHandle_ == nullptr || !view->IsActive()) return;
    // A popup now showing another handle stays open, because its own query has not been answered
    // by this success.
    if (view->Handle() == networkHandle_) view->HideView();
}

}  // namespace game
