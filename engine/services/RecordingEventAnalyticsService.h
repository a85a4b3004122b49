#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/EventAnalyticsService.h"

namespace engine {

/// Keeps everything the game hands the first analytics service, for tests.
/// Unlike the local one it records events while collection is off too, so a
/// test can tell that the game switched it on before sending.
class RecordingEventAnalyticsService final : public EventAnalyticsService {
public:
    struct Event {
        std::string name;
        std::optional<AnalyticsParameters> parameters;  // none: sent without a list
        bool collectionEnabled = false;                 // at the time it was sent
    };

    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        userProperties[name] = value;
    }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetSessionTimeoutDuration(int seconds) override { sessionTimeoutSeconds = seconds; }
    void LogEvent(const std::string& name) override {
        events.push_back({name, std::nullopt, collectionEnabled});
    }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        events.push_back({name, parameters, collectionEnabled});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Event& event : events)
            names.push_back(event.name);
        return names;
    }

    std::vector<Event> events;
    bool collectionEnabled = false;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    int sessionTimeoutSeconds = 0;
};

}  // namespace engine
