#include "game/MainGame/Analytics/AnalyticsManager.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/files/DataFolder.h"
#include "engine/json/Json.h"

namespace game {

void AnalyticsManager::Awake() {
    Manager<AnalyticsManager>::Awake();
    OnLoadingDone();
}

std::filesystem::path AnalyticsManager::EventsFile() {
    return engine::DataFolder::Path() / "AnalyticsEvents.jsonl";
}

void AnalyticsManager::NamedParameterValueEvent(const std::string& eventName,
                                                const std::string& parameterName, const std::string& value) {
    if (!isEnable) {
        engine::Log::Info("NAMED_EVENT : " + eventName + parameterName + value);
        return;
    }
    ParametersEvent(eventName, {{parameterName, value}});
}

void AnalyticsManager::DesignEvent(const std::string& eventId) {
    ParametersEvent(eventId, {{"type", "design"}});
}

void AnalyticsManager::Send(const std::string& eventName, const Parameters& parameters) {
    if (AnalyticsManager* analytics = Instance()) analytics->ParametersEvent(eventName, parameters);
}

void AnalyticsManager::SendDesign(const std::string& eventId) {
    if (AnalyticsManager* analytics = Instance()) analytics->DesignEvent(eventId);
}

void AnalyticsManager::ParametersEvent(const std::string& eventName, const Parameters& parameters) {
    if (!isEnable) {
        std::string text = "NAMED_EVENT : " + eventName;
        for (const auto& [name, value] : parameters)
            text += " " + name + "=" + value;
        engine::Log::Info(text);
        return;
    }
    engine::json::Value fields = engine::json::Value::object();
    for (const auto& [name, value] : parameters)
        fields[name] = value;
    engine::json::Value line = {{"event", eventName}, {"parameters", fields}};
    std::string text = line.dump();
    engine::Log::Info("[Analytics] " + text);
    std::filesystem::path file = EventsFile();
    std::ofstream out(file, std::ios::app);
    out << text << '\n';
    if (!out) engine::Log::Error("[Analytics] cannot append to " + file.string());
}

}  // namespace game
