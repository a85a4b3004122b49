/*
 * Routes events to one of two services or to the log, by a static flag that the registered
 * instance copies from its own switch on waking. The static helpers read that flag, while the one
 * member helper reads the instance's switch directly.
 */
#include "game/MainGame/Analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/json/Json.h"
#include "game/MainGame/Analytics/DesignAnalyticsManager.h"
#include "game/MainGame/Analytics/EventAnalyticsManager.h"

namespace game {
namespace {

// Log text of a parameter list: "null" for none, "{}" for an empty one. A key added twice shows
// its last value only.
std::string ParametersText(const std::optional<engine::AnalyticsParameters>& parameters) {
    if (!parameters.has_value()) return "null";
    engine::json::Value map = engine::json::Value::object();
    for (const auto& [key, value] : *parameters)
        map[key] = value;
    return map.dump();
}

}  // namespace

void AnalyticsManager::Awake() {
    // The static local registers the reset once per process, however many instances wake.
    static const bool registered = [] {
        engine::StaticResets::Register([] { canLogEvent = true; });
        return true;
    }();
    (void)registered;
    Manager<AnalyticsManager>::Awake();
    // An instance that is not the registered one stops here, so its switch never reaches the
    // shared flag.
    if (!IsRegisteredInstance()) return;
    canLogEvent = isEnable;
    OnLoadingDone();
}

void AnalyticsManager::LogNamedEvent(const std::string& eventName,
                                     const std::optional<engine::AnalyticsParameters>& keyValuePairs) {
    if (!canLogEvent) {
        engine::Log::Info("NAMED_EVENT : " + eventName + ParametersText(keyValuePairs));
        return;
    }
    EventAnalyticsManager::Log_Event(eventName, keyValuePairs);
}

void AnalyticsManager::LogDesignAnalyticsEvent(const std::string& eventData) {
    if (!canLogEvent) {
        engine::Log::Info(eventData);
        return;
    }
    DesignAnalyticsManager::LogDesignEvent(eventData);
}

void AnalyticsManager::NamedParameterValueEvent(const std::string& eventName,
                                                const std::string& parameterName, const std::string& value) {
    if (!isEnable) {
        engine::Log::Info("NAMED_EVENT : " + eventName + parameterName + value);
        return;
    }
    EventAnalyticsManager::Log_Event(eventName, parameterName, value);
}

}  // namespace game
