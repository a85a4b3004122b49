#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/services/RemoteConfigService.h"

namespace engine {

/// The remote-configuration service over a source the game names: a JSON
/// file, or an http(s) address answering one, holding an object of key to
/// text (a text may also come as the JSON value itself). No source: every
/// fetch succeeds with nothing new, so the defaults stay current.
///
/// An HTTP 429 answer throttles the service until its "Retry-After" (seconds
/// or an HTTP date; 60 s when absent): fetches before then fail as throttled
/// without asking. Any other failure, or an answer that is not an object,
/// fails the fetch as an error and keeps the earlier values.
class LocalRemoteConfigService final : public RemoteConfigService,
                                       public std::enable_shared_from_this<LocalRemoteConfigService> {
public:
    static constexpr double kFetchTimeoutSeconds = 10.0;     // real time, for an http source
    static constexpr double kDefaultThrottleSeconds = 60.0;  // when a 429 names no wait

    void SetSource(std::string source) { source_ = std::move(source); }

    void SetDefaultsAsync(std::map<std::string, std::string> defaults,
                          std::function<void(ServiceTaskResult)> onDone) override;
    void FetchAsync(double cacheExpirySeconds, std::function<void(ServiceTaskResult)> onDone) override;
    RemoteConfigInfo Info() const override { return info_; }
    void ActivateAsync(std::function<void(std::string error)> onDone) override;
    std::string GetValue(const std::string& key) const override;

private:
    struct Answer {
        bool ok = false;
        bool throttled = false;
        double retryAfterSeconds = kDefaultThrottleSeconds;
        std::string body;  // the object when ok, else why not
    };

    void FetchFromFile(std::function<void(ServiceTaskResult)> onDone);
    void Finish(const Answer& answer, const std::function<void(ServiceTaskResult)>& onDone);
    bool TakeObject(const std::string& body, std::string& why);

    std::string source_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;    // the latest good fetch, not yet current
    std::map<std::string, std::string> activated_;  // the current texts
    bool fetchedWaiting_ = false;                   // a good fetch awaits activation
    RemoteConfigInfo info_;
};

}  // namespace engine
