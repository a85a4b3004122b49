#include "game/MainGame/Analytics/AnalyticsDataHandler.h"

#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "game/MainGame/DataManagement/GlobalDataSavingManager.h"
#include "game/MainGame/DataManagement/SerializeUtility.h"
#include "game/MainGame/TimerUtility/TimeHandler.h"

namespace game {
namespace {

// A spend container of an older version, or null when absent or damaged.
engine::json::Value OlderContainer(const char* key) {
    std::string text = SerializeUtility::RetrieveAndErasePrefs<std::string>(key);
    if (engine::json::IsNothing(text)) return nullptr;
    try {
        return engine::json::Parse(text);
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("analytics: older ") + key + " dropped: " + error.what());
        return nullptr;
    }
}

}  // namespace

void AnalyticsDataHandler::LoadData() {
    GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance();
    std::optional<AnalyticsDataSaveConfig> saved =
        saves != nullptr ? saves->GetAnalyticsDataSaveConfig() : std::nullopt;
    analyticsDataSaveConfig = saved.has_value() ? *saved : Migrated();
}

void AnalyticsDataHandler::SaveData() {
    if (GlobalDataSavingManager* saves = GlobalDataSavingManager::Instance()) {
        saves->SaveAnalyticsDataSaveConfig(analyticsDataSaveConfig);
        return;
    }
    engine::Log::Error("analytics: no GlobalDataSavingManager to save the record");
}

AnalyticsDataSaveConfig AnalyticsDataHandler::Migrated() {
    AnalyticsDataSaveConfig record;
    engine::json::Value& fields = record.fields;
    fields["_dayAnalyticsDataPref"] = OlderContainer(DAY_ANALYTICS_DATA_KEY);
    fields["_sessionAnalyticsDataPref"] = OlderContainer(SESSION_ANALYTICS_DATA_KEY);
    fields["_levelAnalyticsDataPref"] = OlderContainer(LEVEL_ANALYTICS_DATA_KEY);
    fields["playerDayCount"] = SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(PLAYER_DAY_COUNT, 0);
    fields["playerSessionCount"] =
        SerializeUtility::RetrieveAndErasePrefs<std::int32_t>(PLAYER_SESSION_COUNT, 0);
    // A new installation starts with today as its day start: left empty, the
    // second start of the same day would count a new day.
    std::optional<std::string> dayStart =
        SerializeUtility::RetrieveAndErasePrefs<std::optional<std::string>>(GAME_START_TIME);
    fields["gameStartTime"] = dayStart.has_value() ? *dayStart : TimeHandler::TodayDateText();
    return record;
}

std::string AnalyticsDataHandler::GameStartTimeOf(const AnalyticsDataSaveConfig& record) {
    auto it = record.fields.find("gameStartTime");
    return it != record.fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void AnalyticsDataHandler::SetGameStartTime(AnalyticsDataSaveConfig& record, const std::string& dayStart) {
    record.fields["gameStartTime"] = dayStart;
}

int AnalyticsDataHandler::CounterOf(const AnalyticsDataSaveConfig& record, const char* field) {
    auto it = record.fields.find(field);
    return it != record.fields.end() && it->is_number_integer() ? it->get<int>() : 0;
}

void AnalyticsDataHandler::SetCounter(AnalyticsDataSaveConfig& record, const char* field, int value) {
    record.fields[field] = value;
}

}  // namespace game
