#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/services/DesignAnalyticsService.h"
#include "engine/services/EventAnalyticsService.h"
#include "engine/services/RecordingDesignAnalyticsService.h"
#include "engine/services/RecordingEventAnalyticsService.h"
#include "game/MainGame/Analytics/EventAnalyticsManager.h"

/// Both analytics services replaced by recording ones while it lives, the
/// first one already opened as after the service start-up.
class AnalyticsRecorder {
public:
    AnalyticsRecorder() { Install(); }
    /// Again after a world's end, whose resets drop the installed services.
    void Install() {
        engine::EventAnalyticsService::Use(events);
        engine::DesignAnalyticsService::Use(design);
        game::EventAnalyticsManager::isInit = true;
    }
    ~AnalyticsRecorder() {
        engine::EventAnalyticsService::Use(nullptr);
        engine::DesignAnalyticsService::Use(nullptr);
        game::EventAnalyticsManager::isInit = false;
    }
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    /// The first service's events as {"event": name, "parameters": {...}}, no "parameters" when sent without.
    std::vector<engine::json::Value> Events() const {
        std::vector<engine::json::Value> out;
        for (const engine::RecordingEventAnalyticsService::Event& event : events->events) {
            engine::json::Value line = {{"event", event.name}};
            if (event.parameters.has_value()) {
                line["parameters"] = engine::json::Value::object();
                for (const auto& [key, value] : *event.parameters)
                    line["parameters"][key] = value;
            }
            out.push_back(std::move(line));
        }
        return out;
    }
    std::vector<std::string> EventNames() const { return events->Names(); }
    const std::vector<std::string>& DesignIds() const { return design->ids; }

    std::shared_ptr<engine::RecordingEventAnalyticsService> events =
        std::make_shared<engine::RecordingEventAnalyticsService>();
    std::shared_ptr<engine::RecordingDesignAnalyticsService> design =
        std::make_shared<engine::RecordingDesignAnalyticsService>();
};
