#pragma once
#include <memory>
#include <string>

namespace engine {

/// The second analytics service: design events whose whole content is one
/// id. Events before Initialize are dropped. The current one is a
/// LocalDesignAnalyticsService made on first use, unless a test installed
/// another. Main thread only; no call reports a failure.
class DesignAnalyticsService {
public:
    virtual ~DesignAnalyticsService() = default;

    virtual void Initialize() = 0;
    virtual void AddDesignEvent(const std::string& eventId) = 0;

    static DesignAnalyticsService& Current();
    static void Use(std::shared_ptr<DesignAnalyticsService> service);  // nullptr: a new local one on next use
};

}  // namespace engine
