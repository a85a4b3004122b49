/*
 * Fetches key-to-text settings from a file or web address and holds them back until they are
 * activated. FetchAsync picks the source, and each attempt that is not throttled ends in Finish,
 * which has TakeObject parse the body and then records the outcome in info_. A good fetch fills
 * fetched_, ActivateAsync copies it into activated_, and GetValue reads activated_ before the
 * defaults. Callbacks are posted to the main thread, even when the result is known at once.
 */
#include "engine/services/LocalRemoteConfigService.h"

#include <cctype>
#include <utility>

#include "engine/clock/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/files/Files.h"
#include "engine/json/Json.h"
#include "engine/net/Http.h"

namespace engine {
namespace {

// Only the start of the text is compared, and case counts; whatever does not match is read as a
// file path.
bool IsWebAddress(const std::string& text) {
    return text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
}

// "Retry-After" as seconds from now: whole seconds, or an HTTP date.
double RetryAfterSeconds(const std::string& header, double fallback) {
    if (header.empty()) return fallback;
    bool digits = true;
    for (unsigned char c : header)
        digits = digits && std::isdigit(c) != 0;
    // Nine digits at most keeps the number small: "120" gives 120 seconds, while a longer run of
    // digits is tried as a date and otherwise gives the fallback.
    if (digits && header.size() <= 9) return std::stod(header);
    DateTime at;
    if (DateTime::TryParseHttpDate(header, at)) {
        double seconds =
            (at.Ticks() - Clock::UtcNow().Ticks()) / static_cast<double>(TimeSpan::TicksPerSecond);
        // A date already past means no wait, not a negative one.
        return seconds > 0 ? seconds : 0;
    }
    return fallback;
}

void Later(std::function<void()> work) {
    MainThread::Post(std::move(work));
}

}  // namespace

void LocalRemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                                std::function<void(ServiceTaskResult)> onDone) {
    // Replaces the whole set of defaults, and GetValue sees the new ones before onDone runs.
    defaults_ = std::move(defaults);
    Later([onDone = std::move(onDone)] {
        if (onDone) onDone(ServiceTaskResult::Completed);
    });
}

void LocalRemoteConfigService::FetchAsync(double /*cacheExpirySeconds*/,
                                          std::function<void(ServiceTaskResult)> onDone) {
    // Nothing is cached between starts here, so every expiry asks afresh.
    if (info_.lastFetchFailureReason == FetchFailureReason::Throttled &&
        info_.lastFetchStatus == LastFetchStatus::Failure && Clock::UtcNow() < info_.throttledEndTime) {
        // info_ is left untouched, so the refusal repeats until the end time: a 429 at 12:00:00
        // with a wait of 120 seconds blocks fetches until 12:02:00.
        Later([onDone = std::move(onDone)] {
            if (onDone) onDone(ServiceTaskResult::Faulted);
        });
        return;
    }
    // Must follow the throttle test, which needs the status to still read Failure.
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // An empty object takes the normal path through Finish, so the fetch counts as a success and
    // the next activation adds no keys.
    if (source_.empty()) {
        Answer answer;
        answer.ok = true;
        answer.body = "{}";
        Finish(answer, onDone);
        return;
    }
    if (!IsWebAddress(source_)) {
        FetchFromFile(std::move(onDone));
        return;
    }
    // The answer may come after this service was replaced: it reaches it only while it lives.
    std::weak_ptr<LocalRemoteConfigService> weak = weak_from_this();
    Http::Get(source_, kFetchTimeoutSeconds,
              [weak, onDone = std::move(onDone)](const HttpResponse& response) {
                  std::shared_ptr<LocalRemoteConfigService> self = weak.lock();
                  // When the service is gone, onDone is not called at all. The weak pointer is
                  // also empty if no shared_ptr ever owned the service, so it must be created as
                  // one.
                  if (!self) return;
                  Answer answer;
                  answer.ok = response.ok;
                  answer.throttled = response.status == 429;
                  answer.retryAfterSeconds =
                      RetryAfterSeconds(response.Header("Retry-After"), kDefaultThrottleSeconds);
                  answer.body = response.ok ? response.body : response.error;
                  self->Finish(answer, onDone);
              });
}

void LocalRemoteConfigService::FetchFromFile(std::function<void(ServiceTaskResult)> onDone) {
    // The file is read within the call; one that cannot be read fails as Error, never as
    // Throttled.
    std::optional<std::string> text = Files::ReadAll(source_);
    Answer answer;
    answer.ok = text.has_value();
    answer.body = text.has_value() ? *text : "cannot be read";
    Finish(answer, onDone);
}

void LocalRemoteConfigService::Finish(const Answer& answer,
                                      const std::function<void(ServiceTaskResult)>& onDone) {
    // For a failed answer the body already is the reason, and the && keeps it from being parsed.
    // For a good answer TakeObject overwrites the reason whenever it returns false.
    std::string why = answer.body;
    bool ok = answer.ok && TakeObject(answer.body, why);
    if (ok) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::Unknown;
    } else {
        Log::Warning("remote config: the fetch from " + source_ + " failed: " + why);
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason =
            answer.throttled ? FetchFailureReason::Throttled : FetchFailureReason::Error;
        if (answer.throttled) info_.throttledEndTime = Clock::UtcNow().AddSeconds(answer.retryAfterSeconds);
    }
    // Captures copies and not the service, so the callback still runs if the service is destroyed
    // first.
    Later([onDone, ok] {
        if (onDone) onDone(ok ? ServiceTaskResult::Completed : ServiceTaskResult::Faulted);
    });
}

bool LocalRemoteConfigService::TakeObject(const std::string& body, std::string& why) {
    json::Value values;
    try {
        values = json::Parse(body);
    } catch (const std::exception& error) {
        why = std::string("is not JSON: ") + error.what();
        return false;
    }
    if (!values.is_object()) {
        why = "is not an object of key to text";
        return false;
    }
    // Cleared only once the body has proved to be an object, so a bad answer leaves an earlier
    // fetch ready to activate.
    fetched_.clear();
    // Strings are stored without quotes and other values as JSON text: {"a": "x", "b": 5} gives x
    // and 5.
    for (auto it = values.begin(); it != values.end(); ++it)
        fetched_[it.key()] = it->is_string() ? it->get<std::string>() : json::Dump(*it);
    fetchedWaiting_ = true;
    return true;
}

void LocalRemoteConfigService::ActivateAsync(std::function<void(std::string error)> onDone) {
    // Texts are copied key by key, so a key missing from the newest fetch keeps its activated
    // text. With nothing waiting, the call still reports success through an empty error.
    if (fetchedWaiting_) {
        for (const auto& [key, text] : fetched_)
            activated_[key] = text;
        fetchedWaiting_ = false;
    }
    Later([onDone = std::move(onDone)] {
        if (onDone) onDone("");
    });
}

std::string LocalRemoteConfigService::GetValue(const std::string& key) const {
    // An activated text wins over the default even when it is empty. An unknown key also gives "",
    // so callers cannot tell the two apart.
    if (auto found = activated_.find(key); found != activated_.end()) return found->second;
    if (auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return "";
}

}  // namespace engine
