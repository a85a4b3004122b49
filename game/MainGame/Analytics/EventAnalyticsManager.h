#pragma once
#include <optional>
#include <string>

#include "engine/services/EventAnalyticsService.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The game's side of the first analytics service (named events with text
/// parameters). Closed until the service start-up has run Init after its
/// dependency check: every event before that is dropped without a trace. One
/// per run, on the persistent objects.
class EventAnalyticsManager final : public Manager<EventAnalyticsManager> {
public:
    static constexpr const char* GAME_START_EVENT = "Game Start [Events]";
    static constexpr const char* SIGN_UP_METHOD = "sign_up_method";  // the service's predefined property
    static constexpr int kSessionTimeoutSeconds = 5 * 60;

    static inline bool isInit = false;

    /// Opens the service: collection on, "Guest" sign-up, the device's id,
    /// a 5-minute session time-out, then "Game Start [Events]".
    void Init();

    static void Log_Event(const std::string& eventName,
                          const std::optional<engine::AnalyticsParameters>& keyValuePair);
    /// The view stack's events: {"POPUP_NAME": parameterName, "STACK_COUNT": value}.
    static void Log_Event(const std::string& eventName, const std::string& parameterName,
                          const std::string& value);
    void LogGameStart();
    static void LogEvent(const std::string& eventName);
    static void LogEventWithParameters(const std::string& eventName, const engine::AnalyticsParameters& map);
    static engine::AnalyticsParameters ConvertToArrayOfParameters(const engine::AnalyticsParameters& map);
    // Single-parameter calls sent at once, open or not.
    void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);
    void LogEvent(const std::string& eventName, const std::string& parameterName, int value);

protected:
    void Awake() override;
};

}  // namespace game
