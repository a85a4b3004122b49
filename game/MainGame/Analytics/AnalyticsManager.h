#pragma once
#include <optional>
#include <string>

#include "engine/services/EventAnalyticsService.h"
#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The one switch every analytics event leaves through. Switched on, a named
/// event goes to the first analytics service (EventAnalyticsManager) and a
/// design id to the second (DesignAnalyticsManager); switched off, each is
/// only written to the log. One per run, on the persistent objects; the
/// static helpers work without it (the switch then counts as on).
class AnalyticsManager final : public Manager<AnalyticsManager> {
public:
    bool isEnable = false;                  // the analytics switch; set by the scene builder from content
    static inline bool canLogEvent = true;  // the switch as the static helpers read it; isEnable from wake on

    /// keyValuePairs none: the plain event; an empty list is sent as an empty list.
    static void LogNamedEvent(const std::string& eventName,
                              const std::optional<engine::AnalyticsParameters>& keyValuePairs);
    static void LogDesignAnalyticsEvent(const std::string& eventData);

    /// A first-service event of the view stack: {"POPUP_NAME": parameterName, "STACK_COUNT": value}.
    void NamedParameterValueEvent(const std::string& eventName, const std::string& parameterName,
                                  const std::string& value);

protected:
    void Awake() override;  // takes the switch, reports its loading done at once
};

}  // namespace game
