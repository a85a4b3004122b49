/*
 * Opens the event analytics service and passes named events on to it. Init configures the service,
 * logs the game start and then sets the shared isInit flag. The static Log_Event overloads return
 * early until that flag is set, while the LogEvent methods reach the service without looking at
 * it. Parameter sets given to LogEventWithParameters lose their duplicate keys on the way.
 */
#include "game/MainGame/Analytics/EventAnalyticsManager.h"

#include "engine/core/StaticResets.h"
#include "engine/services/DeviceIdentity.h"

namespace game {

void EventAnalyticsManager::Awake() {
    // A function-local static runs its initialiser once, so the reset is registered once however
    // many instances wake. The reset closes the Log_Event gate again until the next Init.
    static const bool registered = [] {
        engine::StaticResets::Register([] { isInit = false; });
        return true;
    }();
    (void)registered;
    Manager<EventAnalyticsManager>::Awake();
}

void EventAnalyticsManager::Init() {
    engine::EventAnalyticsService& service = engine::EventAnalyticsService::Current();
    service.SetAnalyticsCollectionEnabled(true);
    service.SetUserProperty(SIGN_UP_METHOD, "Guest");
    service.SetUserId(engine::DeviceIdentity::DeviceUniqueIdentifier());
    service.SetSessionTimeoutDuration(kSessionTimeoutSeconds);
    // Goes straight to the service because isInit is still false here and Log_Event would drop it.
    service.LogEvent(GAME_START_EVENT);
    isInit = true;
}

void EventAnalyticsManager::Log_Event(const std::string& eventName,
                                      const std::optional<engine::AnalyticsParameters>& keyValuePair) {
    if (!isInit) return;
    // An absent set and an empty one take different paths: nullopt logs the bare name, an empty
    // set still goes out as a parameter list.
    if (!keyValuePair.has_value()) {
        LogEvent(eventName);
        return;
    }
    LogEventWithParameters(eventName, *keyValuePair);
}

void EventAnalyticsManager::Log_Event(const std::string& eventName, const std::string& parameterName,
                                      const std::string& value) {
    if (!isInit) return;
    LogEventWithParameters(eventName, {{"POPUP_NAME", parameterName}, {"STACK_COUNT", value}});
}

// Sends the same event as Init does, so a call after Init logs the game start a second time.
void EventAnalyticsManager::LogGameStart() {
    LogEvent(GAME_START_EVENT);
}

void EventAnalyticsManager::LogEvent(const std::string& eventName) {
    engine::EventAnalyticsService::Current().LogEvent(eventName);
}

void EventAnalyticsManager::LogEventWithParameters(const std::string& eventName,
                                                   const engine::AnalyticsParameters& map) {
    engine::EventAnalyticsService::Current().LogEvent(eventName, ConvertToArrayOfParameters(map));
}

engine::AnalyticsParameters EventAnalyticsManager::ConvertToArrayOfParameters(
    const engine::AnalyticsParameters& map) {
    // A parameter set keeps one value per key, the first one added.
    engine::AnalyticsParameters list;
    list.reserve(map.size());
    // The entries {a:1, b:2, a:3} come out as {a:1, b:2}, in their first-seen order. Each entry is
    // compared with all those kept so far, which suits short sets.
    for (const auto& entry : map) {
        bool seen = false;
        for (const auto& kept : list)
            seen = seen || kept.first == entry.first;
        if (!seen) list.push_back(entry);
    }
    return list;
}

void EventAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     const std::string& value) {
    engine::EventAnalyticsService::Current().LogEvent(eventName, {{parameterName, value}});
}

void EventAnalyticsManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                                     int value) {
    // The converted text selects the string overload, so this does not call itself.
    LogEvent(eventName, parameterName, std::to_string(value));
}

}  // namespace game
