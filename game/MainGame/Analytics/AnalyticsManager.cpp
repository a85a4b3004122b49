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
    engine::json::Value line = {{"event", eventName}, {"parameters", {{parameterName, value}}}};
    std::string text = line.dump();
    engine::Log::Info("[Analytics] " + text);
    std::filesystem::path file = EventsFile();
    std::ofstream out(file, std::ios::app);
    out << text << '\n';
    if (!out) engine::Log::Error("[Analytics] cannot append to " + file.string());
}

}  // namespace game
