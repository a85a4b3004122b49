#pragma once
#include <string>

#include "engine/services/EventAnalyticsService.h"
#include "engine/services/JsonLinesFile.h"

namespace engine {

/// The first analytics service kept on this device: every event is appended
/// to analytics-events.jsonl in the data folder as
/// {"event": name, "parameters": {key: text, ...}, "userId": id,
/// "userProperties": {...}}, with "parameters" left out for an event sent
/// without a list. Nothing is written while collection is off (the start).
class LocalEventAnalyticsService final : public EventAnalyticsService {
public:
    static constexpr const char* kFileName = "analytics-events.jsonl";

    void SetAnalyticsCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override { userId_ = userId; }
    void SetSessionTimeoutDuration(int seconds) override { sessionTimeoutSeconds_ = seconds; }
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    void Write(json::Value line);

    JsonLinesFile file_{kFileName};
    bool enabled_ = false;
    std::string userId_;
    json::Value userProperties_ = json::Value::object();
    int sessionTimeoutSeconds_ = 1800;
};

}  // namespace engine
