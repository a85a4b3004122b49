#pragma once
#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "game/MainGame/Analytics/CurrencyDataContainer.h"

namespace game {

/// The analytics counters and the day the game last started, kept by
/// GlobalDataSavingManager as one JSON value on this device only. Fields are
/// written by name in this order; a field missing from an older save keeps
/// its default, and so does one of the wrong type.
struct AnalyticsDataSaveConfig {
    std::optional<CurrencyDataContainer> _dayAnalyticsDataPref;      // spend since the last day change
    std::optional<CurrencyDataContainer> _sessionAnalyticsDataPref;  // spend since this session started
    std::optional<CurrencyDataContainer> _levelAnalyticsDataPref;    // spend since the record was made
    int playerDayCount = 0;
    int playerSessionCount = 0;
    std::optional<std::string> gameStartTime;  // the last start's local date (TimeHandler's form)

    bool operator==(const AnalyticsDataSaveConfig& other) const = default;
};
void to_json(engine::json::Value& json, const AnalyticsDataSaveConfig& record);
/// Field by field: a field of the wrong type keeps its default, so one
/// damaged value does not cost the counters beside it.
void from_json(const engine::json::Value& json, AnalyticsDataSaveConfig& record);

}  // namespace game
