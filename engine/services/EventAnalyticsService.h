#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// An event's text parameters in the order the sender added them.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

/// The first analytics service: named events with text parameters, a user id
/// and user properties. The current one is a LocalEventAnalyticsService made
/// on first use, unless a test installed another. Main thread only; no call
/// reports a failure.
class EventAnalyticsService {
public:
    virtual ~EventAnalyticsService() = default;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSessionTimeoutDuration(int seconds) = 0;
    virtual void LogEvent(const std::string& name) = 0;  // no parameter list at all
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;

    static EventAnalyticsService& Current();
    static void Use(std::shared_ptr<EventAnalyticsService> service);  // nullptr: a new local one on next use
};

}  // namespace engine
