#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "game/MainGame/Managers/Manager.h"

namespace game {

/// The one switch every analytics event leaves through. Switched off, an
/// event is only written to the log; switched on, it is also appended as one
/// JSON line ({"event": name, "parameters": {name: value}}) to
/// AnalyticsEvents.jsonl in the data folder, where the analytics services
/// will pick it up. One per run, on the persistent objects; reach it through
/// AnalyticsManager::Instance().
class AnalyticsManager final : public Manager<AnalyticsManager> {
public:
    bool isEnable = false;  // the analytics switch; set by the scene builder

    using Parameters = std::vector<std::pair<std::string, std::string>>;  // name, value; in order

    /// An event with one text parameter.
    void NamedParameterValueEvent(const std::string& eventName, const std::string& parameterName,
                                  const std::string& value);
    /// An event with its text parameters, for the first analytics service.
    void ParametersEvent(const std::string& eventName, const Parameters& parameters);
    /// A design event for the second service: its id is the name and the values joined by ":".
    void DesignEvent(const std::string& eventId);

    /// Sends through the running manager; nothing when there is none.
    static void Send(const std::string& eventName, const Parameters& parameters);
    static void SendDesign(const std::string& eventId);

    /// Where switched-on events are appended.
    static std::filesystem::path EventsFile();

protected:
    void Awake() override;  // reports its loading done at once
};

}  // namespace game
