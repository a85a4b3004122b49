#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/clock/DateTime.h"

namespace engine {

/// How the latest fetch of the remote-configuration service went.
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Error, Throttled };
/// How an asynchronous call of the service ended.
enum class ServiceTaskResult { Completed, Faulted, Cancelled };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
    DateTime throttledEndTime;  // UTC; meaningful when the reason is Throttled
};

/// The remote-configuration service: default texts per key, a fetch, an
/// activation that makes the fetched texts current, and the current text of a
/// key. Every answer comes on the main thread at a later frame start, never
/// inside the call. The current one is a LocalRemoteConfigService made on
/// first use, unless a test installed another.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                  std::function<void(ServiceTaskResult)> onDone) = 0;
    /// Fetched values older than cacheExpirySeconds are asked for again; 0 always asks.
    virtual void FetchAsync(double cacheExpirySeconds, std::function<void(ServiceTaskResult)> onDone) = 0;
    virtual RemoteConfigInfo Info() const = 0;
    /// Makes the latest fetched values current; onDone gets "" or the error's text.
    virtual void ActivateAsync(std::function<void(std::string error)> onDone) = 0;
    /// The current text of a key: activated, else its default, else "".
    virtual std::string GetValue(const std::string& key) const = 0;

    static RemoteConfigService& Current();
    static void Use(std::shared_ptr<RemoteConfigService> service);  // nullptr: a new local one on next use
    static const char* Name(LastFetchStatus status);
    static const char* Name(ServiceTaskResult result);
};

}  // namespace engine
